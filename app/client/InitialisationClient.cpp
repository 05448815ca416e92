#include "app/client/InitialisationClient.h"
#include "app/application/OptionsWrapperLibrairies.h"
#include "app/client/DeclarationFichiersInternet.h"
#include <QtGlobal>
#include <memory>

namespace kol {

namespace {
std::unique_ptr<TDeclarationFichiersInternet>& Declaration()
{
  static std::unique_ptr<TDeclarationFichiersInternet> declaration;
  return declaration;
}
TFormatSettings& ReglagesAPB()
{
  static TFormatSettings reglages;
  return reglages;
}
QLocale& LocaleImportExport()
{
  static QLocale locale = QLocale::c();
  return locale;
}
} // namespace

const TDeclarationFichiersInternet* DeclarationNavigateurChargee()
{
  return Declaration().get();
}

const TFormatSettings& FormatSettingsExportAPB()
{
  return ReglagesAPB();
}

const QLocale& LocaleChampsImportExport()
{
  return LocaleImportExport();
}

void InitialiserVHSchemeHandler()
{
  try {
    Declaration() = std::make_unique<TDeclarationFichiersInternet>(FichierDeclarationProgramme(), QString(),
                                                                   QStringLiteral("Client"));
    // Told to whoever debugs the program; the start-up check is what stops it.
    if (TOptionsWrapperLibrairies::Lire(QStringLiteral("debug")).toBool() &&
        Declaration()->ExisteFichiersIncorrects()) {
      QString message;
      Declaration()->GetMessageFichiersIncorrects(message);
      qDebug("%s", qUtf8Printable(message));
    }
  } catch (...) {
    // a declaration that cannot be read is checked again at start-up
  }
}

void FinaliserVHSchemeHandler()
{
  Declaration().reset();
}

void InitialiserLiaisonExportAPB()
{
  TFormatSettings& r = ReglagesAPB();
  r.ShortDateFormat = QStringLiteral("yyyy-MM-dd");
  r.DateSeparator = u'-';
  r.DecimalSeparator = u'.';
}

void InitialiserImportExportGenerique()
{
  LocaleImportExport() = QLocale::system();
}

} // namespace kol

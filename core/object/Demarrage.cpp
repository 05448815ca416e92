#include "core/object/Demarrage.h"
#include <QCoreApplication>
#include <QLocale>
#include <clocale>
#include <utility>

namespace kol {

namespace {

TGestionnaireExceptionEvenement g_gestionnaireException = nullptr;

class TApplicationQt : public QCoreApplication {
public:
  using QCoreApplication::QCoreApplication;
  bool notify(QObject* ADestinataire, QEvent* AEvenement) override
  {
    if (!g_gestionnaireException) return QCoreApplication::notify(ADestinataire, AEvenement);
    try {
      return QCoreApplication::notify(ADestinataire, AEvenement);
    } catch (const std::exception& e) {
      g_gestionnaireException(e);
    } catch (...) {
      // nothing but exceptions is thrown here; it stops at the loop all the same
    }
    return false;
  }
};

} // namespace

TGestionnaireExceptionEvenement DefinirGestionnaireExceptionEvenement(TGestionnaireExceptionEvenement AGestionnaire)
{
  return std::exchange(g_gestionnaireException, AGestionnaire);
}

TDemarrage::TDemarrage(int& argc, char** argv, const std::vector<TModule>& modules)
{
  std::setlocale(LC_ALL, "");
  FApplication = std::make_unique<TApplicationQt>(argc, argv);
  // The application object has just set every category from the environment: numbers read and written by the C
  // library keep their C form whatever the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  InitialiserModules(modules);
}

TDemarrage::~TDemarrage()
{
  FinaliserModules();
}

void DemarrerUneFois(const std::vector<TModule>& modules)
{
  static int argc = 1;
  static char nom[] = "kolvane";
  static char* argv[] = {nom, nullptr};
  // Kept for the whole process: the runs end with it.
  static TDemarrage* demarrage = new TDemarrage(argc, argv, modules);
  (void)demarrage;
}

} // namespace kol

#include "app/configuration/FormateurTexte.h"
#include "core/object/Format.h"
#include "core/object/Guid.h"
#include "platform/codepage/PageDeCode.h"
#include <QIODevice>
#include <QRegularExpression>
#include <limits>

namespace kol {

KOL_RS(FormateurTexte_RS_PasUneValeurBooleenne_S, u"'%s' n'est pas une valeur booléenne");
KOL_RS(FormateurTexte_RS_DebordementEntier, u"Débordement d'entier");
KOL_RS(FormateurTexte_RS_MauvaisFormat, u"Mauvais format");
KOL_RS(FormateurTexte_RS_NombreDeCaracteres_S, u"L'expression \"%s\" n'a pas le nombre de caractères attendu.");

namespace {
// The general float format with "." whatever the program's settings.
QString Reel(long double v, int precision)
{
  QString t = FormaterGeneral(v, precision);
  t.replace(FormatSettings().DecimalSeparator, u'.');
  return t;
}
} // namespace

TCustomFormateurTexte::TCustomFormateurTexte(QIODevice* flux, TEncodage encodage, bool leverExceptions)
    : TCustomFormatter(encodage, leverExceptions, flux, false)
{}

int32_t TCustomFormateurTexte::Echec()
{
  if (FLeverExceptions) throw ErreurLecture();
  return -1;
}

int32_t TCustomFormateurTexte::EcrireTexte(const QString& texte)
{
  const QString t = FFlux->pos() == 0 ? Preambule + texte : texte;
  const QByteArray octets = FEncodage == TEncodage::UTF8 ? t.toUtf8() : platform::EncoderAnsi(t);
  if (FFlux->write(octets) != octets.size()) {
    if (FLeverExceptions) throw ErreurEcriture();
    return -1;
  }
  return int32_t(octets.size());
}

bool TCustomFormateurTexte::VersBooleen(const QString& texte)
{
  if (texte == QLatin1String("true")) return true;
  if (texte == QLatin1String("false")) return false;
  throw EConvertError(Format(FormateurTexte_RS_PasUneValeurBooleenne_S, {texte}));
}

int64_t TCustomFormateurTexte::VersEntier(const QString& texte, int64_t min, int64_t max)
{
  bool ok = false;
  const qlonglong v = texte.toLongLong(&ok, 10);
  if (!ok || v < min || v > max) throw EConvertError(FormateurTexte_RS_DebordementEntier);
  return v;
}

uint64_t TCustomFormateurTexte::VersNaturel(const QString& texte, uint64_t max)
{
  bool ok = false;
  const qulonglong v = texte.toULongLong(&ok, 10);
  if (!ok || v > max) throw EConvertError(FormateurTexte_RS_DebordementEntier);
  return v;
}

TDateTime TCustomFormateurTexte::VersDateHeure(const QString& texte)
{
  static const QRegularExpression forme(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}$"));
  const QDateTime dt = QDateTime::fromString(texte, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
  if (!forme.match(texte).hasMatch() || !dt.isValid()) throw Exception(FormateurTexte_RS_MauvaisFormat);
  return TDateTime::DepuisQDateTime(dt);
}

QChar TCustomFormateurTexte::VersCaractere(const QString& texte)
{
  if (texte.size() != 1) throw EConvertError(Format(FormateurTexte_RS_NombreDeCaracteres_S, {texte}));
  return texte[0];
}

template <class T, class F>
int32_t TCustomFormateurTexte::LireValeur(T& v, F convertir)
{
  QString jeton;
  if (!Jeton(jeton)) return Echec();
  v = convertir(jeton);
  return int32_t(jeton.size());
}

int32_t TCustomFormateurTexte::Write(bool v)
{
  return EcrireTexte(v ? QStringLiteral("true") : QStringLiteral("false"));
}
int32_t TCustomFormateurTexte::Read(bool& v)
{
  return LireValeur(v, VersBooleen);
}
int32_t TCustomFormateurTexte::Write(QChar v)
{
  return EcrireTexte(QString(v));
}
int32_t TCustomFormateurTexte::Read(QChar& v)
{
  return LireValeur(v, VersCaractere);
}

#define KOL_ENTIER_TEXTE(T, conversion, ...)                                                                           \
  int32_t TCustomFormateurTexte::Write(T v)                                                                            \
  {                                                                                                                    \
    return EcrireTexte(QString::number(v));                                                                            \
  }                                                                                                                    \
  int32_t TCustomFormateurTexte::Read(T& v)                                                                            \
  {                                                                                                                    \
    return LireValeur(v, [](const QString& t) { return T(conversion(t, __VA_ARGS__)); });                              \
  }
KOL_ENTIER_TEXTE(int8_t, VersEntier, INT8_MIN, INT8_MAX)
KOL_ENTIER_TEXTE(int16_t, VersEntier, INT16_MIN, INT16_MAX)
KOL_ENTIER_TEXTE(int32_t, VersEntier, INT32_MIN, INT32_MAX)
KOL_ENTIER_TEXTE(int64_t, VersEntier, INT64_MIN, INT64_MAX)
KOL_ENTIER_TEXTE(uint8_t, VersNaturel, UINT8_MAX)
KOL_ENTIER_TEXTE(uint16_t, VersNaturel, UINT16_MAX)
KOL_ENTIER_TEXTE(uint32_t, VersNaturel, UINT32_MAX)
#undef KOL_ENTIER_TEXTE

int32_t TCustomFormateurTexte::Write(float v)
{
  return EcrireTexte(Reel(v, 7));
}
int32_t TCustomFormateurTexte::Read(float& v)
{
  return LireValeur(v, [](const QString& t) { return t.toFloat(); });
}
int32_t TCustomFormateurTexte::Write(double v)
{
  return EcrireTexte(Reel(v, 15));
}
int32_t TCustomFormateurTexte::Read(double& v)
{
  return LireValeur(v, [](const QString& t) { return t.toDouble(); });
}
int32_t TCustomFormateurTexte::Write(const TExtended& v)
{
  return EcrireTexte(Reel(v.Valeur(), 18));
}
int32_t TCustomFormateurTexte::Read(TExtended& v)
{
  return LireValeur(v, [](const QString& t) { return TExtended(static_cast<long double>(t.toDouble())); });
}
int32_t TCustomFormateurTexte::Write(TDateTime v)
{
  return EcrireTexte(v.VersQDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")));
}
int32_t TCustomFormateurTexte::Read(TDateTime& v)
{
  return LireValeur(v, VersDateHeure);
}
int32_t TCustomFormateurTexte::Write(const QString& v)
{
  return EcrireTexte(v);
}
int32_t TCustomFormateurTexte::Read(QString& v)
{
  return LireValeur(v, [](const QString& t) { return t; });
}
int32_t TCustomFormateurTexte::Write(const TGUID& v)
{
  return EcrireTexte(GuidEnTexte(v));
}
int32_t TCustomFormateurTexte::Read(TGUID& v)
{
  return LireValeur(v, [](const QString& t) { return TGUID::fromString(t); });
}

TFormateurTexte::TFormateurTexte(QIODevice* flux, const QString& uniteIndentation, TEncodage encodage,
                                 bool leverExceptions)
    : TCustomFormateurTexte(flux, encodage, leverExceptions), UniteIndentation(uniteIndentation)
{}

int32_t TFormateurTexte::EcrireTexte(const QString& texte)
{
  return TCustomFormateurTexte::EcrireTexte(Indentation + texte + QStringLiteral("\r\n"));
}

int32_t TFormateurTexte::OuvrirBlocEcriture(const QString&)
{
  Indentation += UniteIndentation;
  return 0;
}

int32_t TFormateurTexte::FermerBlocEcriture()
{
  Indentation.chop(std::min(Indentation.size(), UniteIndentation.size()));
  return 0;
}

} // namespace kol

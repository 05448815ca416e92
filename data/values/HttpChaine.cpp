#include "data/values/HttpChaine.h"
#include "core/object/Exception.h"
#include "core/object/Format.h"
#include "core/serial/Domaine.h"
#include "core/serial/InfoType.h"
#include "core/text/Traduction.h"
#include "core/values/Calendrier.h"
#include <QLocale>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace kol {

namespace httpchaine {

// A signed decimal integer with optional blanks around it, as a 64-bit value.
bool LireEntier64(const QString& ATexte, int64_t& AValeur)
{
  bool ok = false;
  const qlonglong v = ATexte.toLongLong(&ok, 10);
  if (ok) AValeur = v;
  return ok;
}

QString Completer(const QString& ATexte, uint32_t ATaille)
{
  const qsizetype taille = qsizetype(std::min<uint32_t>(ATaille, 1u << 16));
  return ATexte.size() >= taille ? ATexte : QString(taille - ATexte.size(), u'0') + ATexte;
}

constexpr int64_t cMsParJour = 86400000;

void DecoderHeure(TDateTime ADate, int32_t& AHeure, int32_t& AMinute, int32_t& ASeconde)
{
  const double frac = std::fabs(ADate.Valeur - std::trunc(ADate.Valeur));
  const int64_t ms = std::llround(frac * double(cMsParJour));
  AHeure = int32_t(ms / 3600000);
  AMinute = int32_t(ms / 60000 % 60);
  ASeconde = int32_t(ms / 1000 % 60);
}

constexpr const char16_t* cNomsStyles[] = {u"fsBold", u"fsItalic", u"fsUnderline", u"fsStrikeOut"};

} // namespace httpchaine

QString _THttpChaine::DecodageInformation(QString& ATexteADecoder, const QString& ASeparateur)
{
  const qsizetype pos = ASeparateur.isEmpty() ? -1 : ATexteADecoder.indexOf(ASeparateur);
  if (pos < 0) {
    QString tout;
    tout.swap(ATexteADecoder);
    return tout;
  }
  QString avant = ATexteADecoder.left(pos);
  ATexteADecoder.remove(0, pos + ASeparateur.size());
  return avant;
}

bool _THttpChaine::DecoderString(QString& ATexteADecoder, const QString& ASeparateur, QString& AString)
{
  AString = DecodageInformation(ATexteADecoder, ASeparateur);
  return true;
}

bool _THttpChaine::DecoderInteger(QString& ATexteADecoder, const QString& ASeparateur, int32_t& AInteger)
{
  bool ok = false;
  const int v = DecodageInformation(ATexteADecoder, ASeparateur).toInt(&ok, 10);
  if (ok) AInteger = v;
  return ok;
}

bool _THttpChaine::DecoderCardinal(QString& ATexteADecoder, const QString& ASeparateur, uint32_t& ACardinal)
{
  int32_t v = 0;
  if (!DecoderInteger(ATexteADecoder, ASeparateur, v) || v < 0) return false;
  ACardinal = uint32_t(v);
  return true;
}

bool _THttpChaine::StringToBoolean(const QString& AValeur)
{
  return AValeur == u"1" || AValeur.compare(u"TRUE", Qt::CaseInsensitive) == 0;
}

QString _THttpChaine::BooleanToString(bool AValeur)
{
  return AValeur ? QStringLiteral("true") : QStringLiteral("false");
}

uint32_t _THttpChaine::StringToCardinal(const QString& AValeur)
{
  int64_t v = 0;
  if (!httpchaine::LireEntier64(AValeur, v) || v < 0) return 0;
  return uint32_t(uint64_t(v));
}

int32_t _THttpChaine::StringToInteger(const QString& AValeur)
{
  int64_t v = 0;
  if (!httpchaine::LireEntier64(AValeur, v)) return 0;
  return int32_t(uint32_t(uint64_t(v)));
}

QString _THttpChaine::CardinalToString(uint32_t AValeur, uint32_t ATaille)
{
  return httpchaine::Completer(QString::number(AValeur), ATaille);
}

QString _THttpChaine::IntegerToString(int32_t AValeur, uint32_t ATaille)
{
  return httpchaine::Completer(QString::number(AValeur), ATaille);
}

int32_t _THttpChaine::StringToTColor(const QString& ACouleur)
{
  QString s = ACouleur;
  if (const qsizetype diese = s.indexOf(u'#'); diese >= 0) s.remove(diese, 1);
  const QString bgr = s.mid(4, 2) + s.mid(2, 2) + s.mid(0, 2);
  bool ok = true;
  for (QChar c : bgr) ok = ok && c.unicode() < 128 && std::isxdigit(c.unicode());
  if (!ok) throw EConvertError(Format(Traduction_RS_EntierIncorrect_S, {QStringLiteral("$00") + bgr}));
  return bgr.isEmpty() ? 0 : int32_t(bgr.toUInt(nullptr, 16));
}

QString _THttpChaine::TColorToString(int32_t ACouleur)
{
  const QString hexa = QString::number(uint32_t(ACouleur), 16).toUpper().rightJustified(6, u'0');
  return u'#' + hexa.mid(4, 2) + hexa.mid(2, 2) + hexa.mid(0, 2);
}

double _THttpChaine::StringToDouble(const QString& AValeur)
{
  if (AValeur.contains(u'.')) return 0;
  QString texte = AValeur.trimmed();
  texte.replace(u',', u'.');
  bool ok = false;
  const double v = QLocale::c().toDouble(texte, &ok);
  return ok && std::isfinite(v) ? v : 0;
}

QString _THttpChaine::DoubleToString(double AValeur)
{
  QString texte = FormaterGeneral(AValeur, 15);
  const QChar separateur = FormatSettings().DecimalSeparator;
  if (separateur != u',') texte.replace(separateur, u',');
  return texte;
}

QString _THttpChaine::FormaterNombre(const QString& AChaine)
{
  QString texte = AChaine;
  const QChar separateur = FormatSettings().DecimalSeparator;
  for (QChar& c : texte)
    if (c == u'.' || c == u',') c = separateur;
  return texte;
}

QString _THttpChaine::TypeEnsembleToString(const TypeEnsembleHttp& AEnsemble, uint32_t ANombre)
{
  const uint32_t nombre = std::min<uint32_t>(ANombre, 1u << 16);
  QString texte(qsizetype(nombre), u'0');
  for (uint32_t i = 1; i <= nombre; ++i)
    if (AEnsemble.Contient(i)) texte[i - 1] = u'1';
  return texte;
}

void _THttpChaine::StringToTypeEnsemble(const QString& AValeur, uint32_t ANombre, TypeEnsembleHttp& AEnsemble)
{
  AEnsemble = TypeEnsembleHttp{};
  const uint32_t fin = std::min<uint64_t>(ANombre, uint64_t(AValeur.size()));
  for (uint32_t i = 1; i <= fin && i <= TypeEnsembleHttp::ElementMax; ++i)
    if (AValeur[i - 1] == u'1') AEnsemble.Inclure(i);
}

QString _THttpChaine::TypeDomaineToStringCourte(const TypeDomaine& ADomaine)
{
  return ADomaine.EnChaine();
}

TypeDomaine _THttpChaine::StringCourteToTypeDomaine(const QString& AValeur)
{
  TypeDomaine d;
  try {
    d.DepuisChaine(AValeur); // a malformed text keeps the weeks read before the fault
  } catch (const Exception&) {
    d.Vider();
  }
  return d;
}

QString _THttpChaine::TypeDomaineToString(const TypeDomaine& ADomaine)
{
  QString texte(TypeDomaine::NombreSemainesMax, u'0');
  for (int32_t s = 1; s <= TypeDomaine::NombreSemainesMax; ++s)
    if (ADomaine.Contient(s)) texte[s - 1] = u'1';
  return texte;
}

TypeDomaine _THttpChaine::StringToTypeDomaine(const QString& AValeur)
{
  TypeDomaine d;
  const qsizetype fin = std::min<qsizetype>(AValeur.size(), TypeDomaine::NombreSemainesMax);
  for (qsizetype i = 0; i < fin; ++i)
    if (AValeur[i] == u'1') d.Inclure(int32_t(i + 1));
  return d;
}

QString _THttpChaine::TypeChampsDeBitsToString(const TypeChampsDeBits& AValeur)
{
  QString texte;
  texte.reserve(qsizetype(AValeur.size()));
  for (bool b : AValeur) texte += b ? u'1' : u'0';
  return texte;
}

QString _THttpChaine::SetOfToString(const void* AValeur, const TInfoType* APtrTypeInfo)
{
  if (!AValeur || !APtrTypeInfo || APtrTypeInfo->Genre != TGenreType::tkSet || !APtrTypeInfo->Element) return {};
  const TInfoType& element = *APtrTypeInfo->Element;
  const int64_t octets = element.Max / 8 - element.Min / 8 + 1;
  if (octets < 1 || octets > 4 || uint64_t(octets) > APtrTypeInfo->Taille) return {};
  uint32_t valeur = 0;
  const auto* p = static_cast<const uint8_t*>(AValeur);
  for (int64_t i = 0; i < octets; ++i) valeur |= uint32_t(p[i]) << (8 * i);
  return QString::number(valeur);
}

QString _THttpChaine::TDateTimeToString(TDateTime ADate, bool AAvecHeure)
{
  int32_t annee = 0, mois = 0, jour = 0;
  TMethodesCalendrier::DecoderDate(ADate, annee, mois, jour);
  QString texte = CardinalToString(uint32_t(jour), 2) + u'/' + CardinalToString(uint32_t(mois), 2) + u'/' +
                  CardinalToString(uint32_t(annee), 2);
  int32_t h = 0, m = 0, s = 0;
  httpchaine::DecoderHeure(ADate, h, m, s);
  if (AAvecHeure && h + m + s != 0)
    texte += u' ' + CardinalToString(uint32_t(h), 2) + u':' + CardinalToString(uint32_t(m), 2) + u':' +
             CardinalToString(uint32_t(s), 2);
  return texte;
}

TDateTime _THttpChaine::StringToTDateTime(const QString& ADate, bool AAvecHeure)
{
  if (ADate.isEmpty()) return TDateTime{};
  QString reste = ADate;
  QString date = DecodageInformation(reste, QStringLiteral(" "));
  QString heure = DecodageInformation(reste, QStringLiteral(" "));
  const QString separateur(FormatSettings().DateSeparator);
  for (QChar& c : date)
    if (c == u'.' || c == u'/') c = separateur[0];
  uint32_t jour = 0, mois = 0, annee = 0;
  DecoderCardinal(date, separateur, jour);
  DecoderCardinal(date, separateur, mois);
  DecoderCardinal(date, separateur, annee);
  uint32_t h = 0, m = 0, s = 0;
  if (AAvecHeure) {
    const QString deuxPoints = QStringLiteral(":");
    for (uint32_t* partie : {&h, &m, &s})
      if (!heure.isEmpty()) DecoderCardinal(heure, deuxPoints, *partie);
  }
  if (h > 23 || m > 59 || s > 59 || annee > 9999 || mois > 12 || jour > 31) return TDateTime{};
  try {
    const TDateTime d = TMethodesCalendrier::EncoderDate(int32_t(annee), int32_t(mois), int32_t(jour));
    const double heure = double(h * 3600 + m * 60 + s) * 1000.0 / double(httpchaine::cMsParJour);
    // before 30 December 1899 the time of day is counted away from zero, as the date type keeps it
    return TDateTime(d.Valeur >= 0 ? d.Valeur + heure : d.Valeur - heure);
  } catch (const EConvertError&) {
    return TDateTime{};
  }
}

TAlignment _THttpChaine::StringToTAlignment(const QString& AValeur)
{
  if (AValeur == u"taCenter") return TAlignment::taCenter;
  if (AValeur == u"taRightJustify") return TAlignment::taRightJustify;
  return TAlignment::taLeftJustify;
}

QString _THttpChaine::TAlignmentToString(TAlignment AValeur)
{
  switch (AValeur) {
  case TAlignment::taRightJustify: return QStringLiteral("taRightJustify");
  case TAlignment::taCenter: return QStringLiteral("taCenter");
  default: return QStringLiteral("taLeftJustify");
  }
}

TFontStyles _THttpChaine::StringToTFontStyles(const QString& AValeur)
{
  TFontStyles styles;
  for (int i = 0; i < NombreValeurs<TFontStyle>; ++i)
    if (AValeur.contains(QStringView(httpchaine::cNomsStyles[i]))) styles.Inclure(TFontStyle(i));
  return styles;
}

QString _THttpChaine::TFontStylesToString(TFontStyles AValeur)
{
  QString texte;
  for (int i = 0; i < NombreValeurs<TFontStyle>; ++i)
    if (AValeur.Contient(TFontStyle(i))) texte += QStringView(httpchaine::cNomsStyles[i]);
  return texte;
}

} // namespace kol

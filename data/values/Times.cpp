#include "data/values/Times.h"
#include "core/object/Exception.h"
#include "core/object/Format.h"
#include "core/object/Ressources.h"
#include "core/object/Sources.h"
#include "core/text/Utilitaires.h"
#include "core/values/Arithmetique.h"
#include <cmath>
#include <cstdlib>

namespace kol {

KOL_RS(Times_RS_EntierIncorrect_S, u"'%s' n'est pas une valeur entière correcte");
KOL_RS(Times_RS_ArgumentHeureIncorrect, u"Argument d'heure incorrect");

namespace {

TReglagesTimes& ReglagesModifiables()
{
  static TReglagesTimes reglages;
  return reglages;
}

QString SurDeuxChiffres(int64_t n)
{
  return QString::number(n).rightJustified(2, u'0');
}

// What follows the first "-" when there is one, and whether there was.
QString SansSigne(const QString& texte, bool& negatif)
{
  const qsizetype tiret = texte.indexOf(u'-');
  negatif = tiret >= 0;
  return negatif ? texte.mid(tiret + 1) : texte;
}

// A whole number, or units before the separator times `parUnite` plus the number after it; the number alone after a
// separator in first position.
int64_t LireAvecSeparateur(const QString& texte, const QString& separateur, qsizetype position, int64_t parUnite)
{
  if (position < 0) return StrToInt(texte);
  const QString apres = texte.mid(position + separateur.size());
  if (position == 0) return StrToInt(apres);
  return int64_t(StrToInt(texte.left(position))) * parUnite + StrToInt(apres);
}

bool EstBlancDuMasque(QChar c)
{
  return c == u' ';
}

} // namespace

const TReglagesTimes& ReglagesTimes()
{
  return ReglagesModifiables();
}

void InitialiserTimes()
{
  ReglagesModifiables().SeparateurCentiemes = QString(FormatSettings().DecimalSeparator);
}

int32_t StrToInt(const QString& texte)
{
  auto erreur = [&]() { return EConvertError(Format(Times_RS_EntierIncorrect_S, {texte})); };
  const qsizetype n = texte.size();
  qsizetype i = 0;
  while (i < n && texte[i] == u' ') ++i;
  bool negatif = false;
  if (i < n && (texte[i] == u'+' || texte[i] == u'-')) negatif = texte[i++] == u'-';
  int base = 10;
  if (i < n && (texte[i] == u'$' || texte[i] == u'x' || texte[i] == u'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < n && texte[i] == u'0' && (texte[i + 1] == u'x' || texte[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  if (i == n) throw erreur();
  // Decimal: up to 2^31 with a minus sign; hexadecimal: any 32-bit pattern.
  const uint64_t limite = base == 16 ? 0xFFFFFFFFull : (negatif ? 0x80000000ull : 0x7FFFFFFFull);
  uint64_t v = 0;
  for (; i < n; ++i) {
    const char16_t c = texte[i].unicode();
    int chiffre;
    if (c >= u'0' && c <= u'9')
      chiffre = c - u'0';
    else if (base == 16 && c >= u'a' && c <= u'f')
      chiffre = c - u'a' + 10;
    else if (base == 16 && c >= u'A' && c <= u'F')
      chiffre = c - u'A' + 10;
    else
      throw erreur();
    v = v * uint64_t(base) + uint64_t(chiffre);
    if (v > limite) throw erreur();
  }
  if (base == 16) {
    const auto motif = uint32_t(v);
    return int32_t(negatif ? 0u - motif : motif);
  }
  return negatif ? int32_t(-int64_t(v)) : int32_t(v);
}

// ---- TCustomTime ----

QString TCustomTime::SeparateurHeureEtranger()
{
  return ReglagesModifiables().SeparateurHeure == QLatin1String("h") ? QStringLiteral(".") : QStringLiteral("h");
}

int32_t TCustomTime::CentihourToMinute(int32_t centiemes)
{
  const int64_t a = std::llabs(int64_t(centiemes));
  const int64_t r = a / 100 * 60 + (a % 100 * 60 + 50) / 100;
  return int32_t(centiemes < 0 ? -r : r);
}

int32_t TCustomTime::MinuteToCentihour(int32_t minutes)
{
  const int64_t a = std::llabs(int64_t(minutes));
  const int64_t r = a / 60 * 100 + (a % 60 * 100 + 30) / 60;
  return EntierVerifie(minutes < 0 ? -r : r);
}

QString TCustomTime::MinuteToString(int32_t minutes)
{
  const int64_t a = std::llabs(int64_t(minutes));
  const QString texte = QString::number(a / 60) + ReglagesModifiables().SeparateurHeure + SurDeuxChiffres(a % 60);
  return minutes < 0 ? u'-' + texte : texte;
}

int32_t TCustomTime::StringToMinute(const QString& texte)
{
  bool negatif;
  const QString t = SansSigne(texte, negatif);
  QString separateur = ReglagesModifiables().SeparateurHeure;
  qsizetype position = t.indexOf(separateur);
  if (position < 0) {
    separateur = SeparateurHeureEtranger();
    position = t.indexOf(separateur);
  }
  // Minutes of 60 or more carry into the hours, which the sum does by itself.
  const int64_t r = LireAvecSeparateur(t, separateur, position, 60);
  return EntierVerifie(negatif ? -r : r);
}

QString TCustomTime::CentihourToString(int32_t centiemes, bool minimiser)
{
  const int64_t a = std::llabs(int64_t(centiemes));
  const int64_t c = a % 100;
  QString texte = QString::number(a / 100);
  if (!(minimiser && c == 0)) texte += ReglagesModifiables().SeparateurCentiemes;
  if (c > 9)
    texte += minimiser && c % 10 == 0 ? QString::number(c / 10) : QString::number(c);
  else if (!(minimiser && c == 0))
    texte += u'0' + QString::number(c);
  return centiemes < 0 ? u'-' + texte : texte;
}

int32_t TCustomTime::StringToCentihour(const QString& texte)
{
  bool negatif;
  const QString t = SansSigne(texte, negatif);
  const QString& separateur = ReglagesModifiables().SeparateurCentiemes;
  const int64_t r = LireAvecSeparateur(t, separateur, t.indexOf(separateur), 100);
  return EntierVerifie(negatif ? -r : r);
}

QString TCustomTime::HeureEnChaine(int32_t centiemes, bool enCentiemes, bool avecSeparateur, const QString& separateur)
{
  QString sep;
  if (avecSeparateur) {
    if (enCentiemes)
      sep = ReglagesModifiables().SeparateurCentiemes;
    else
      sep = separateur.isEmpty() ? ReglagesModifiables().SeparateurHeure : separateur;
  }
  const int64_t a = std::llabs(int64_t(centiemes));
  const int64_t c = a % 100;
  const QString texte = QString::number(a / 100) + sep + SurDeuxChiffres(enCentiemes ? c : (c * 60 + 50) / 100);
  if (centiemes < 0 && texte != QLatin1String("00") && texte != QLatin1String("0h00")) return u'-' + texte;
  return texte;
}

bool TCustomTime::ValideTime(QString& texte, const QString& abreviation)
{
  if (texte.size() < 5) return false;
  if (abreviation.size() != 1 || !CaracteresEgauxSansCasse(texte[2], abreviation[0])) return false;
  if (EstBlancDuMasque(texte[0]) && EstBlancDuMasque(texte[1]) && EstBlancDuMasque(texte[3]) &&
      EstBlancDuMasque(texte[4]))
    return false;
  if (EstChiffre(texte[0]) && EstBlancDuMasque(texte[1])) {
    texte[1] = texte[0];
    texte[0] = u' ';
  } else if (!((texte[0] >= u'0' && texte[0] <= u'2') || EstBlancDuMasque(texte[0])) && texte[1] != u'0') {
    return false;
  }
  if (EstBlancDuMasque(texte[1]))
    texte[1] = u'0';
  else if (!EstChiffre(texte[1]) || (texte[0] == u'2' && texte[1] > u'3'))
    return false;
  if (EstBlancDuMasque(texte[3]))
    texte[3] = u'0';
  else if (texte[3] > u'5')
    return false;
  if (EstBlancDuMasque(texte[4]))
    texte[4] = u'0';
  else if (!EstChiffre(texte[4]))
    return false;
  return true;
}

bool TCustomTime::EmptyTime(QString& texte)
{
  for (qsizetype i : {0, 1, 3, 4})
    if (i < texte.size() && !EstBlancDuMasque(texte[i])) return false;
  texte.clear();
  return true;
}

TDateTime TCustomTime::EncoderHeures(int32_t heures, int32_t minutes)
{
  const auto h = uint16_t(heures), m = uint16_t(minutes);
  if (h > 23) return TDateTime(1.0);
  if (m > 59) throw EConvertError(Times_RS_ArgumentHeureIncorrect);
  return TDateTime(double((int64_t(h) * 3600000 + int64_t(m) * 60000) / 86400000.0L));
}

int32_t TCustomTime::DateTimeEnMinutes(TDateTime t)
{
  // The time part in whole milliseconds, as the platform decodes it.
  const int64_t ms = Round((long double)t.Valeur * 86400000.0L) % 86400000;
  return int32_t((ms < 0 ? -ms : ms) / 60000);
}

TDateTime TCustomTime::MinutesEnDateTime(int32_t minutes)
{
  return EncoderHeures(minutes / 60, minutes % 60);
}

// ---- TUtilitaireDate ----

TDateTime TUtilitaireDate::DateTimeExecution(TDateTime t)
{
  return std::isinf(t.Valeur) ? Maintenant() : t;
}

} // namespace kol

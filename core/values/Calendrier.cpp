#include "core/values/Calendrier.h"
#include "core/object/Exception.h"
#include "core/object/Sources.h"
#include "core/object/Format.h"
#include "core/object/Ressources.h"
#include "core/values/Arithmetique.h"
#include <QDate>
#include <QLocale>
#include <algorithm>

namespace kol {

KOL_RS(Calendrier_RS_ArgumentDateIncorrect, u"Argument de date incorrect");
KOL_RS(Calendrier_RS_EntierIncorrect_S, u"'%s' n'est pas une valeur entière correcte");

namespace {

const QLocale& LocaleFrancaise()
{
  static const QLocale locale(QLocale::French, QLocale::France);
  return locale;
}

QString Capitaliser(QString s, bool majuscule)
{
  if (majuscule && !s.isEmpty()) s[0] = s[0].toUpper();
  return s;
}

// Year and calendar month of the month of rank R (rank 1: the month of P).
void MoisDeRang(int32_t rang, TDateTime p, int32_t& annee, int32_t& mois)
{
  int32_t jour;
  TMethodesCalendrier::DecoderDate(p, annee, mois, jour);
  mois += rang - 1;
  if (mois > 12) {
    mois -= 12;
    ++annee;
  }
}

int32_t FloorDiv(int32_t a, int32_t b)
{
  int32_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

int32_t Modulo(int32_t a, int32_t b)
{
  return ((a % b) + b) % b;
}

// Sunday-first weekday of a QDate.
int32_t JourSemaineQ(const QDate& d)
{
  return d.dayOfWeek() % 7 + 1;
}

} // namespace

int32_t TMethodesCalendrier::Jour(TDateTime date)
{
  return Trunc32(date.Valeur);
}

int32_t TMethodesCalendrier::JourSemaine(TDateTime date)
{
  return JourSemaineQ(TDateTime(Jour(date)).VersQDate());
}

TDateTime TMethodesCalendrier::EncoderDate(int32_t annee, int32_t mois, int32_t jour)
{
  if (annee < 1 || annee > 9999 || !QDate::isValid(annee, mois, jour))
    throw EConvertError(ChargerChaineRessource(Calendrier_RS_ArgumentDateIncorrect));
  return TDateTime::DepuisQDate(QDate(annee, mois, jour));
}

void TMethodesCalendrier::DecoderDate(TDateTime date, int32_t& annee, int32_t& mois, int32_t& jour)
{
  const QDate d = TDateTime(Jour(date)).VersQDate();
  annee = d.year();
  mois = d.month();
  jour = d.day();
}

int32_t TMethodesCalendrier::NombreJours(int32_t annee, int32_t mois)
{
  return EncoderDate(annee, mois, 1).VersQDate().daysInMonth();
}

int32_t TMethodesCalendrier::NumeroSemaine(bool calendaire, TDateTime premierJour, TDateTime date)
{
  if (calendaire) return TDateTime(Jour(date)).VersQDate().weekNumber();
  return FloorDiv(Jour(date) - Jour(premierJour), 7) + 1;
}

void TMethodesCalendrier::DateEnSemaineEtJour(int32_t& semaine, int32_t& jour, TDateTime premierJour, TDateTime date)
{
  semaine = NumeroSemaine(false, premierJour, date);
  jour = Modulo(Jour(date) - Jour(premierJour), 7);
}

TDateTime TMethodesCalendrier::ChaineEnDate(const QString& chaine)
{
  TDateTime d;
  if (!TryChaineEnDate(chaine, d)) return TDateTime(-1);
  return d;
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime date)
{
  return PremierJourSemaineLePlusProche(2, date);
}

TDateTime TMethodesCalendrier::PremierJourSemaineLePlusProche(int32_t premierJourSemaine, TDateTime date)
{
  int32_t ecart = Modulo(premierJourSemaine - JourSemaine(date), 7);
  if (ecart > 3) ecart -= 7;
  return TDateTime(Jour(date) + ecart);
}

TDateTime TMethodesCalendrier::DernierJourSemaineLePlusProche(int32_t premierJourSemaine, TDateTime date)
{
  return PremierJourSemaineLePlusProche(Modulo(premierJourSemaine - 2, 7) + 1, date);
}

TDateTime TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(TDateTime date)
{
  int32_t annee, mois, jour;
  DecoderDate(date, annee, mois, jour);
  if (mois < 8) --annee;
  const TDateTime rentree = EncoderDate(annee, 9, 1);
  const int32_t js = JourSemaine(rentree);
  const int32_t j = Jour(rentree);
  switch (js) {
  case 2: return TDateTime(j);
  case 3:
  case 4: return TDateTime(j - (js - 2));
  default: return TDateTime(j + Modulo(2 - js, 7));
  }
}

QString TMethodesCalendrier::StrAnneeScolaire(TDateTime date)
{
  int32_t annee, mois, jour;
  DecoderDate(date, annee, mois, jour);
  return QString::number(annee) + u'-' + QString::number(annee + 1);
}

QString TMethodesCalendrier::NumeroSemaineEnChaine(int32_t numeroSemaine, bool calendaire, TDateTime premierJour)
{
  if (calendaire)
    return QString::number(NumeroSemaine(true, premierJour, TDateTime(Jour(premierJour) + 7.0 * (numeroSemaine - 1))));
  return QString::number(numeroSemaine);
}

int32_t TMethodesCalendrier::NumeroDuMoisDeRang(int32_t rangMois, TDateTime premierJour)
{
  int32_t annee, mois;
  MoisDeRang(rangMois, premierJour, annee, mois);
  return mois;
}

TDateTime TMethodesCalendrier::PremierJourDuMois(int32_t rangMois, bool chercherLundi, TDateTime premierJour)
{
  int32_t annee, mois;
  MoisDeRang(rangMois, premierJour, annee, mois);
  const TDateTime d = EncoderDate(annee, mois, 1);
  if (!chercherLundi) return d;
  return TDateTime(Jour(d) - Modulo(JourSemaine(d) - 2, 7));
}

TDateTime TMethodesCalendrier::Date(int32_t numeroSemaine, int32_t jourSemaine, TDateTime premierJour)
{
  const int32_t decalage = Modulo(jourSemaine - JourSemaine(premierJour), 7);
  return TDateTime(premierJour.Valeur + 7.0 * (numeroSemaine - 1) + decalage);
}

QString TMethodesCalendrier::PlusXSemainesEnChaine(int32_t nombreSemaines, TDateTime date)
{
  return DateEnChaine(TDateTime(date.Valeur + 7.0 * nombreSemaines));
}

void TMethodesCalendrier::ConvertirLeMoisEnFrancais(QString& chaineDate, bool avecMoisLong,
                                                    bool premiereLettreMajuscule)
{
  const qsizetype blanc = chaineDate.indexOf(u' ');
  if (blanc < 0) return;
  bool ok = false;
  const QString chiffres = chaineDate.mid(blanc + 1, 2);
  const int32_t mois = chiffres.trimmed().toInt(&ok);
  if (!ok) throw EConvertError(Format(Calendrier_RS_EntierIncorrect_S, {chiffres}));
  chaineDate.replace(blanc + 1, chiffres.size(), StrNumeroMoisEnFrancais(mois, avecMoisLong, premiereLettreMajuscule));
}

QString TMethodesCalendrier::StrNumeroMoisEnFrancais(int32_t numeroDuMois, bool avecMoisLong,
                                                     bool premiereLettreMajuscule)
{
  if (numeroDuMois < 1 || numeroDuMois > 12) return QString();
  return Capitaliser(
      LocaleFrancaise().monthName(numeroDuMois, avecMoisLong ? QLocale::LongFormat : QLocale::ShortFormat),
      premiereLettreMajuscule);
}

QString TMethodesCalendrier::NomJourSemaine(int32_t jour, bool nomLong)
{
  if (jour < 1 || jour > 7) return QString();
  return LocaleFrancaise().dayName((jour + 5) % 7 + 1, nomLong ? QLocale::LongFormat : QLocale::ShortFormat);
}

void TMethodesCalendrier::CalculerSemainesDuMoisNumero(int32_t mois, int32_t& debut, bool corrigerHorsAnnee,
                                                       int32_t& fin, TDateTime premierJour)
{
  const TDateTime premier = PremierJourDuMois(mois, false, premierJour);
  const QDate q = premier.VersQDate();
  const int32_t dernier = Jour(premier) + q.daysInMonth() - 1;
  const int32_t p = Jour(premierJour);
  debut = std::max((Jour(premier) - p) / 7 + 1, 1);
  fin = (dernier - p) / 7 + 1;
  if (corrigerHorsAnnee) fin = std::min(fin, 52);
}

void TMethodesCalendrier::BornesSemainesDuMois(int32_t rangMois, int32_t& debut, int32_t& fin, TDateTime premierJour)
{
  CalculerSemainesDuMoisNumero(rangMois, debut, false, fin, premierJour);
  const TDateTime premier = PremierJourDuMois(rangMois, false, premierJour);
  const int32_t jsPremier = JourSemaine(premier);
  if (rangMois > 1 && (jsPremier == 6 || jsPremier == 7 || jsPremier == 1)) ++debut;
  const TDateTime dernier(Jour(premier) + premier.VersQDate().daysInMonth() - 1);
  const int32_t jsDernier = JourSemaine(dernier);
  if (rangMois <= 12 && jsDernier >= 2 && jsDernier <= 4) --fin;
  fin = std::min(fin, 52);
}

void TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(int32_t numeroSemaine, int32_t& debut,
                                                                    int32_t& numeroMois, int32_t& mois, int32_t& fin,
                                                                    TDateTime premierJour)
{
  const int32_t d = Jour(premierJour) + 7 * (numeroSemaine - 1);
  int32_t aD, mD, jD, aF, mF, jF, aP, mP, jP;
  DecoderDate(TDateTime(d), aD, mD, jD);
  DecoderDate(TDateTime(d + 6), aF, mF, jF);
  DecoderDate(premierJour, aP, mP, jP);
  int32_t m = mD, a = aD;
  if (!((aD == aF && mD == mF) || jF < 4)) {
    m = mF;
    a = aF;
  }
  if (a != aP || (numeroSemaine == 52 && m == mP)) m += 12;
  numeroMois = m + 1 - mP;
  BornesSemainesDuMois(numeroMois, debut, fin, premierJour);
  mois = m > 12 ? m - 12 : m;
}

void TMethodesCalendrier::AnalyserMois(int32_t moisRelatif, int32_t& annee, int32_t& dernierJour, int32_t& premierJour,
                                       int32_t& mois, TDateTime debutAnnee)
{
  MoisDeRang(moisRelatif, debutAnnee, annee, mois);
  int32_t aP, mP, jP;
  DecoderDate(debutAnnee, aP, mP, jP);
  premierJour = moisRelatif == 1 ? jP : 1;
  dernierJour = moisRelatif == 13 ? jP - 1 : NombreJours(annee, mois);
}

void TMethodesCalendrier::AnalyserMois(int32_t moisRelatif, int32_t& annee, int32_t& mois, TDateTime debutAnnee)
{
  MoisDeRang(moisRelatif, debutAnnee, annee, mois);
}

int32_t TMethodesCalendrier::GetNumeroMoisAbsolu(int32_t moisRelatif, TDateTime premierJour)
{
  return NumeroDuMoisDeRang(moisRelatif, premierJour);
}

// ---- date texts ----

QString FormaterDate(const QString& motif, TDateTime date)
{
  const QDate q = TDateTime(TMethodesCalendrier::Jour(date)).VersQDate();
  const QLocale& fr = LocaleFrancaise();
  QString r;
  const qsizetype n = motif.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = motif[i];
    if (c == u'\'' || c == u'"') {
      const qsizetype fin = motif.indexOf(c, i + 1);
      const qsizetype bout = fin < 0 ? n : fin;
      r += motif.mid(i + 1, bout - i - 1);
      i = bout + 1;
      continue;
    }
    if (c == u'/') {
      r += FormatSettings().DateSeparator;
      ++i;
      continue;
    }
    const QChar l = c.toLower();
    if (l != u'd' && l != u'm' && l != u'y') {
      r += c;
      ++i;
      continue;
    }
    qsizetype compte = 0;
    while (i < n && motif[i].toLower() == l) {
      ++compte;
      ++i;
    }
    if (l == u'd') {
      if (compte == 1)
        r += QString::number(q.day());
      else if (compte == 2)
        r += QString::number(q.day()).rightJustified(2, u'0');
      else if (compte == 3)
        r += fr.dayName(q.dayOfWeek(), QLocale::ShortFormat);
      else if (compte == 4)
        r += fr.dayName(q.dayOfWeek(), QLocale::LongFormat);
      else
        r += DateEnChaine(date);
    } else if (l == u'm') {
      if (compte == 1)
        r += QString::number(q.month());
      else if (compte == 2)
        r += QString::number(q.month()).rightJustified(2, u'0');
      else
        r += fr.monthName(q.month(), compte == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
    } else {
      if (compte <= 2)
        r += QString::number(q.year() % 100).rightJustified(2, u'0');
      else
        r += QString::number(q.year()).rightJustified(4, u'0');
    }
  }
  return r;
}

QString DateEnChaine(TDateTime date)
{
  // The program's setting is written in Qt's letters; only the month letter differs from the original's.
  return FormaterDate(FormatSettings().ShortDateFormat.toLower(), date);
}

bool TryChaineEnDate(const QString& chaine, TDateTime& date)
{
  const QString format = FormatSettings().ShortDateFormat.toLower();
  // Order of day, month and year in the format.
  const qsizetype pj = format.indexOf(u'd'), pm = format.indexOf(u'm'), pa = format.indexOf(u'y');
  const QStringList parties = chaine.trimmed().split(FormatSettings().DateSeparator);
  if (parties.size() < 2 || parties.size() > 3) return false;
  int32_t valeurs[3] = {0, 0, 0};
  int32_t longueurs[3] = {0, 0, 0};
  for (qsizetype k = 0; k < parties.size(); ++k) {
    const QString p = parties[k].trimmed();
    if (p.isEmpty() || p.size() > 4) return false;
    for (QChar c : p)
      if (c < u'0' || c > u'9') return false;
    valeurs[k] = p.toInt();
    longueurs[k] = int32_t(p.size());
  }
  // Rank of each element among the elements present.
  auto rang = [](qsizetype a, qsizetype b, qsizetype c) { return int((b >= 0 && b < a) + (c >= 0 && c < a)); };
  int32_t jour, mois, annee;
  const int32_t anneeCourante = MaintenantQ().date().year();
  if (parties.size() == 2) {
    const bool jourDAbord = pj < pm;
    jour = valeurs[jourDAbord ? 0 : 1];
    mois = valeurs[jourDAbord ? 1 : 0];
    annee = anneeCourante;
  } else {
    jour = valeurs[rang(pj, pm, pa)];
    mois = valeurs[rang(pm, pj, pa)];
    const int ia = rang(pa, pj, pm);
    annee = valeurs[ia];
    if (longueurs[ia] <= 2) {
      // Two-digit years fall within fifty years of now.
      const int32_t siecle = anneeCourante - 50;
      annee += siecle / 100 * 100;
      if (annee < siecle) annee += 100;
    }
  }
  if (annee < 1 || annee > 9999 || !QDate::isValid(annee, mois, jour)) return false;
  date = TDateTime::DepuisQDate(QDate(annee, mois, jour));
  return true;
}

} // namespace kol

#pragma once
// Date computations of the school year shared by the tables and the screens: school weeks counted from the year's
// first date, months counted from its first month, the default first day of a school year, French month and day
// names, and the date texts written with the program's date settings.
#include "core/object/DateTime.h"
#include <QString>
#include <cstdint>

namespace kol {

// Day-of-week numbers run from 1 (Sunday) to 7 (Saturday). P is the first date of the school year.
class TMethodesCalendrier {
public:
  static int32_t NombreJours(int32_t annee, int32_t mois);
  // The ISO week of the date, or the school week (week 1 holds P and the six days after it; 0 or less before P).
  static int32_t NumeroSemaine(bool calendaire, TDateTime premierJour, TDateTime date);
  // jour: 0 to 6 within the school week.
  static void DateEnSemaineEtJour(int32_t& semaine, int32_t& jour, TDateTime premierJour, TDateTime date);
  // -1 when the text is not a date in the program's date format.
  static TDateTime ChaineEnDate(const QString& chaine);
  static TDateTime LundiLePlusProche(TDateTime date);
  static TDateTime PremierJourSemaineLePlusProche(int32_t premierJourSemaine, TDateTime date);
  static TDateTime DernierJourSemaineLePlusProche(int32_t premierJourSemaine, TDateTime date);
  static TDateTime PremierJourAnneeScolaireParDefaut(TDateTime date);
  static QString StrAnneeScolaire(TDateTime date);
  static QString NumeroSemaineEnChaine(int32_t numeroSemaine, bool calendaire, TDateTime premierJour);
  // Rank 1 is the month of P.
  static int32_t NumeroDuMoisDeRang(int32_t rangMois, TDateTime premierJour);
  static TDateTime PremierJourDuMois(int32_t rangMois, bool chercherLundi, TDateTime premierJour);
  static TDateTime Date(int32_t numeroSemaine, int32_t jourSemaine, TDateTime premierJour);
  static QString PlusXSemainesEnChaine(int32_t nombreSemaines, TDateTime date);
  static void ConvertirLeMoisEnFrancais(QString& chaineDate, bool avecMoisLong, bool premiereLettreMajuscule);
  static QString StrNumeroMoisEnFrancais(int32_t numeroDuMois, bool avecMoisLong, bool premiereLettreMajuscule);
  static QString NomJourSemaine(int32_t jour, bool nomLong);
  static void CalculerSemainesDuMoisNumero(int32_t mois, int32_t& debut, bool corrigerHorsAnnee, int32_t& fin,
                                           TDateTime premierJour);
  static void CalculerSemainesEtMoisPourLaSemaineNumero(int32_t numeroSemaine, int32_t& debut, int32_t& numeroMois,
                                                        int32_t& mois, int32_t& fin, TDateTime premierJour);
  // The school year runs over 13 month slots, from P to the day before the same date a year later.
  static void AnalyserMois(int32_t moisRelatif, int32_t& annee, int32_t& dernierJour, int32_t& premierJour,
                           int32_t& mois, TDateTime debutAnnee);
  static void AnalyserMois(int32_t moisRelatif, int32_t& annee, int32_t& mois, TDateTime debutAnnee);
  static int32_t GetNumeroMoisAbsolu(int32_t moisRelatif, TDateTime premierJour);

  // Helpers of the date arithmetic above.
  static int32_t Jour(TDateTime date);        // the day number, fraction dropped
  static int32_t JourSemaine(TDateTime date); // 1 (Sunday) to 7 (Saturday)
  // EConvertError for an impossible date.
  static TDateTime EncoderDate(int32_t annee, int32_t mois, int32_t jour);
  static void DecoderDate(TDateTime date, int32_t& annee, int32_t& mois, int32_t& jour);
  // The week and the month of a school week's month, kept apart for the week domains: first and last school
  // weeks of the month of that rank, a week shared with a neighbour going to the month holding four of its days.
  static void BornesSemainesDuMois(int32_t rangMois, int32_t& debut, int32_t& fin, TDateTime premierJour);
};

// A date written with the original's date patterns: d dd (day), ddd dddd (day name), ddddd (short date),
// m mm (month), mmm mmmm (month name), yy yyyy, "/" the date separator, quoted texts kept.
QString FormaterDate(const QString& motif, TDateTime date);
// The date in the program's short date format.
QString DateEnChaine(TDateTime date);
// Reads a date in the program's short date format (day, month, optional year); False when it is not one.
bool TryChaineEnDate(const QString& chaine, TDateTime& date);

} // namespace kol

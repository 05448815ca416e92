#include "core/values/Calendrier.h"
#include "core/object/Exception.h"
#include <QDate>
#include <gtest/gtest.h>

namespace kol {
namespace {

TDateTime D(int a, int m, int j)
{
  return TDateTime::DepuisQDate(QDate(a, m, j));
}
QDate Q(TDateTime d)
{
  return d.VersQDate();
}

TEST(MethodesCalendrier, PremierJourAnneeScolaireParDefaut)
{
  struct Cas {
    QDate date, attendu;
  };
  const Cas cas[] = {
      {QDate(2012, 3, 15), QDate(2011, 9, 5)},   // 1 Sep 2011 is a Thursday: the Monday after
      {QDate(2012, 10, 10), QDate(2012, 9, 3)},  // Saturday: the Monday after
      {QDate(2010, 11, 20), QDate(2010, 8, 30)}, // Wednesday: the Monday before
      {QDate(2014, 9, 1), QDate(2014, 9, 1)},    // Monday: itself
      {QDate(2016, 7, 31), QDate(2015, 8, 31)},  // July belongs to the year begun the September before (Tuesday)
      {QDate(2017, 8, 1), QDate(2017, 9, 4)},    // August already looks at the coming September (Friday)
      {QDate(2019, 12, 31), QDate(2019, 9, 2)},  // Sunday
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
    const TDateTime r = TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(TDateTime::DepuisQDate(c.date));
    EXPECT_EQ(Q(r), c.attendu);
    EXPECT_EQ(Q(r).dayOfWeek(), Qt::Monday);
  }
}

TEST(MethodesCalendrier, SemainesScolairesEtCalendaires)
{
  const TDateTime p = D(2012, 9, 3);
  struct Cas {
    int decalage, semaine, jour;
  };
  const Cas cas[] = {{0, 1, 0}, {6, 1, 6}, {7, 2, 0}, {-1, 0, 6}, {-8, -1, 6}, {363, 52, 6}, {364, 53, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.decalage);
    // The time of day does not change the week.
    const TDateTime d(p.Valeur + c.decalage + 0.75);
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(false, p, d), c.semaine);
    int32_t s, j;
    TMethodesCalendrier::DateEnSemaineEtJour(s, j, p, d);
    EXPECT_EQ(s, c.semaine);
    EXPECT_EQ(j, c.jour);
  }
  // ISO weeks: 1 January 2012 (a Sunday) is in week 52, 31 December 2012 in week 1.
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(true, p, D(2012, 1, 1)), 52);
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(true, p, D(2012, 12, 31)), 1);
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(1, true, p), QStringLiteral("36"));
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(18, true, p), QStringLiteral("1"));
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(18, false, p), QStringLiteral("18"));
}

TEST(MethodesCalendrier, JoursLesPlusProches)
{
  // Week of Monday 10 September 2012.
  const QDate attendusLundi[] = {QDate(2012, 9, 10), QDate(2012, 9, 10), QDate(2012, 9, 10), QDate(2012, 9, 10),
                                 QDate(2012, 9, 17), QDate(2012, 9, 17), QDate(2012, 9, 17)};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const TDateTime d(D(2012, 9, 10 + i).Valeur + 0.5);
    EXPECT_EQ(Q(TMethodesCalendrier::LundiLePlusProche(d)), attendusLundi[i]);
  }
  // Saturday-first weeks (7): Wednesday 12 goes back to Saturday 8's week? No: within 3 days, Saturday 15.
  EXPECT_EQ(Q(TMethodesCalendrier::PremierJourSemaineLePlusProche(7, D(2012, 9, 12))), QDate(2012, 9, 15));
  EXPECT_EQ(Q(TMethodesCalendrier::PremierJourSemaineLePlusProche(7, D(2012, 9, 11))), QDate(2012, 9, 8));
  // The last day of a Monday-first week is the Sunday nearest.
  EXPECT_EQ(Q(TMethodesCalendrier::DernierJourSemaineLePlusProche(2, D(2012, 9, 13))), QDate(2012, 9, 16));
  EXPECT_EQ(Q(TMethodesCalendrier::DernierJourSemaineLePlusProche(2, D(2012, 9, 12))), QDate(2012, 9, 9));
}

TEST(MethodesCalendrier, DateDUneSemaineEtDUnJour)
{
  const TDateTime p = D(2012, 9, 5); // a Wednesday
  EXPECT_EQ(Q(TMethodesCalendrier::Date(1, 4, p)), QDate(2012, 9, 5));
  // Weekdays before P's fall in the following days.
  EXPECT_EQ(Q(TMethodesCalendrier::Date(1, 2, p)), QDate(2012, 9, 10));
  EXPECT_EQ(Q(TMethodesCalendrier::Date(3, 1, p)), QDate(2012, 9, 23));
}

TEST(MethodesCalendrier, MoisDeRang)
{
  const TDateTime p = D(2012, 9, 3);
  EXPECT_EQ(TMethodesCalendrier::NumeroDuMoisDeRang(1, p), 9);
  EXPECT_EQ(TMethodesCalendrier::NumeroDuMoisDeRang(5, p), 1);
  EXPECT_EQ(TMethodesCalendrier::GetNumeroMoisAbsolu(13, p), 9);
  EXPECT_EQ(Q(TMethodesCalendrier::PremierJourDuMois(1, false, p)), QDate(2012, 9, 1));
  EXPECT_EQ(Q(TMethodesCalendrier::PremierJourDuMois(3, true, p)), QDate(2012, 10, 29)); // 1 Nov is a Thursday
  EXPECT_EQ(Q(TMethodesCalendrier::PremierJourDuMois(2, true, p)), QDate(2012, 10, 1));  // a Monday

  int32_t annee, dernier, premier, mois;
  TMethodesCalendrier::AnalyserMois(1, annee, dernier, premier, mois, p);
  EXPECT_EQ((std::array{annee, mois, premier, dernier}), (std::array{2012, 9, 3, 30}));
  TMethodesCalendrier::AnalyserMois(6, annee, dernier, premier, mois, p);
  EXPECT_EQ((std::array{annee, mois, premier, dernier}), (std::array{2013, 2, 1, 28}));
  // The thirteenth slot ends the day before the year's first date.
  TMethodesCalendrier::AnalyserMois(13, annee, dernier, premier, mois, p);
  EXPECT_EQ((std::array{annee, mois, premier, dernier}), (std::array{2013, 9, 1, 2}));

  EXPECT_EQ(TMethodesCalendrier::NombreJours(2012, 2), 29);
  EXPECT_EQ(TMethodesCalendrier::NombreJours(2100, 2), 28);
  EXPECT_THROW(TMethodesCalendrier::NombreJours(2012, 13), EConvertError);
}

TEST(MethodesCalendrier, SemainesDuMois)
{
  const TDateTime p = D(2012, 9, 3);
  int32_t debut, fin;
  TMethodesCalendrier::CalculerSemainesDuMoisNumero(13, debut, false, fin, p);
  EXPECT_EQ(debut, 52);
  EXPECT_EQ(fin, 57);
  TMethodesCalendrier::CalculerSemainesDuMoisNumero(13, debut, true, fin, p);
  EXPECT_EQ(fin, 52);

  int32_t numeroMois, mois;
  // 29 Oct - 4 Nov: four days in November.
  TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(9, debut, numeroMois, mois, fin, p);
  EXPECT_EQ((std::array{debut, numeroMois, mois, fin}), (std::array{9, 3, 11, 13}));
  TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(5, debut, numeroMois, mois, fin, p);
  EXPECT_EQ((std::array{debut, numeroMois, mois, fin}), (std::array{5, 2, 10, 8}));
}

// Every school week falls within the weeks of the month it is said to belong to, and the months follow each other.
TEST(MethodesCalendrier, ChaqueSemaineDansSonMois)
{
  for (int a = 2008; a <= 2030; ++a) {
    const TDateTime p = TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(D(a, 10, 1));
    int32_t rangPrecedent = 1;
    for (int32_t n = 1; n <= 52; ++n) {
      SCOPED_TRACE(testing::Message() << a << " semaine " << n);
      int32_t debut, numeroMois, mois, fin;
      TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(n, debut, numeroMois, mois, fin, p);
      EXPECT_LE(debut, n);
      EXPECT_GE(fin, n);
      EXPECT_EQ(mois, TMethodesCalendrier::NumeroDuMoisDeRang(numeroMois, p));
      EXPECT_TRUE(numeroMois == rangPrecedent || numeroMois == rangPrecedent + 1);
      rangPrecedent = numeroMois;
    }
  }
}

TEST(MethodesCalendrier, TextesDeDates)
{
  EXPECT_EQ(TMethodesCalendrier::StrAnneeScolaire(D(2012, 3, 1)), QStringLiteral("2012-2013"));
  EXPECT_EQ(TMethodesCalendrier::PlusXSemainesEnChaine(2, D(2012, 9, 3)), QStringLiteral("17/09/2012"));
  EXPECT_EQ(TMethodesCalendrier::PlusXSemainesEnChaine(-1, D(2012, 1, 3)), QStringLiteral("27/12/2011"));
  EXPECT_EQ(FormaterDate(QStringLiteral("dddd d mmmm yy"), D(2012, 9, 3)), QStringLiteral("lundi 3 septembre 12"));
  EXPECT_EQ(FormaterDate(QStringLiteral("ddd dd/mm 'le' yyyy"), D(2012, 2, 9)), QStringLiteral("jeu. 09/02 le 2012"));

  EXPECT_EQ(TMethodesCalendrier::NomJourSemaine(1, true), QStringLiteral("dimanche"));
  EXPECT_EQ(TMethodesCalendrier::NomJourSemaine(2, false), QStringLiteral("lun."));
  EXPECT_EQ(TMethodesCalendrier::NomJourSemaine(7, true), QStringLiteral("samedi"));
  EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(9, true, true), QStringLiteral("Septembre"));
  EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(2, false, false), QStringLiteral("févr."));
  EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(13, true, false), QString());

  QString s = QStringLiteral("05 09 2012");
  TMethodesCalendrier::ConvertirLeMoisEnFrancais(s, true, false);
  EXPECT_EQ(s, QStringLiteral("05 septembre 2012"));
  s = QStringLiteral("05 août");
  EXPECT_THROW(TMethodesCalendrier::ConvertirLeMoisEnFrancais(s, true, false), EConvertError);
}

TEST(MethodesCalendrier, ChaineEnDate)
{
  struct Cas {
    const char* texte;
    QDate attendu; // invalid: not a date
  };
  const Cas cas[] = {
      {"05/09/2011", QDate(2011, 9, 5)},
      {" 5/9/11 ", QDate(2011, 9, 5)},
      {"31/12/1999", QDate(1999, 12, 31)},
      {"29/02/2013", QDate()},
      {"31/02/2012", QDate()},
      {"abc", QDate()},
      {"", QDate()},
      {"1/2/3/4", QDate()},
      {"05-09-2011", QDate()},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    const TDateTime d = TMethodesCalendrier::ChaineEnDate(QString::fromUtf8(c.texte));
    if (c.attendu.isValid()) {
      EXPECT_EQ(Q(d), c.attendu);
    } else {
      EXPECT_EQ(d.Valeur, -1);
    }
  }
}

} // namespace
} // namespace kol

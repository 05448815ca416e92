#include "data/tables/TableBri_JourFerie.h"
#include "core/serial/InfosChamps.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

TDateTime Date(int AJour, int AMois, int AAnnee = 2025)
{
  return TDateTime::DepuisQDate(QDate(AAnnee, AMois, AJour));
}

uint32_t CreerJourFerie(TXiJourFerie& ATable, TDateTime ADebut, TDateTime AFin, const QString& ALibelle)
{
  TypeJourFerie j;
  j.DateDebut = ADebut;
  j.DateFin = AFin;
  j.Libelle = ALibelle;
  return ATable.CreerArticle(j);
}

} // namespace

TEST(JourFerie, EnregistrementAligneSurHuitOctets)
{
  EXPECT_EQ(DescriptionArticle<TypeJourFerie>().Decalage % 8, 0);
  const TDispositionOriginale d = DispositionOriginale(InfoTypeDe<TypeJourFerie>());
  EXPECT_EQ(d.Alignement, 8);
  EXPECT_EQ(d.Taille, 32);
  EXPECT_EQ(TInfosChamps::De<TypeJourFerie>().GetInfoChamp("DateDebut")->FOffset, 8);
}

// Each row: a date and the holiday it falls in (0: none).
TEST(JourFerie, JourFerieDeDate)
{
  TXiJourFerie jours;
  const uint32_t toussaint = CreerJourFerie(jours, Date(1, 11), Date(1, 11), "Toussaint");
  const uint32_t armistice = CreerJourFerie(jours, Date(11, 11), Date(11, 11), "Armistice");
  const uint32_t noel = CreerJourFerie(jours, Date(24, 12), Date(26, 12), "Noël");
  struct Cas {
    TDateTime date;
    uint32_t attendu;
  };
  for (const Cas& k :
       {Cas{Date(31, 10), 0}, Cas{Date(1, 11), toussaint}, Cas{Date(5, 11), 0}, Cas{Date(11, 11), armistice},
        Cas{Date(12, 11), 0}, Cas{Date(25, 12), noel}, Cas{Date(26, 12), noel}, Cas{Date(27, 12), 0}}) {
    SCOPED_TRACE(k.date.VersQDate().toString(Qt::ISODate).toStdString());
    EXPECT_EQ(jours.JourFerieDeDate(k.date), k.attendu);
    EXPECT_EQ(jours.EstJourFerie(k.date), k.attendu != 0);
  }
}

TEST(JourFerie, PremierEtDernierJoursUniques)
{
  TXiJourFerie jours;
  CreerJourFerie(jours, Date(1, 11), Date(2, 11), "A");
  EXPECT_THROW(CreerJourFerie(jours, Date(1, 11), Date(3, 11), "Même début"), EExceptionCreationImpossible);
  EXPECT_THROW(CreerJourFerie(jours, Date(31, 10), Date(2, 11), "Même fin"), EExceptionCreationImpossible);
  EXPECT_EQ(jours.NombreArticles(), 1u);
  EXPECT_EQ(jours.CompteurIdent(), 1u);
}

// The table does not prevent overlaps; only the first holiday ending on or after a date is looked at.
TEST(JourFerie, ChevauchementsCachesParLaPremiereFin)
{
  TXiJourFerie jours;
  const uint32_t a = CreerJourFerie(jours, Date(1, 11), Date(10, 11), "A");
  const uint32_t b = CreerJourFerie(jours, Date(6, 11), Date(8, 11), "B");
  EXPECT_EQ(jours.JourFerieDeDate(Date(3, 11)), 0u); // in A, but B ends first and has not begun
  EXPECT_EQ(jours.JourFerieDeDate(Date(7, 11)), b);
  EXPECT_EQ(jours.JourFerieDeDate(Date(9, 11)), a);
}

} // namespace kol::data_test

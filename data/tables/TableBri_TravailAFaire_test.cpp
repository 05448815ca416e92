#include "data/tables/TableBri_TravailAFaire.h"
#include <gtest/gtest.h>

namespace kol::data_test {

using enum TypeGenreTravailAFaire;

namespace {

class TravauxAFaire : public ::testing::Test {
protected:
  uint32_t Travail(double ADate, TypeGenreTravailAFaire AGenre = G0_Tous)
  {
    TypeTravailAFaire t;
    travaux.InitialiserEnregistrementType(t);
    t.Date = TDateTime(ADate);
    t.Libelle = QString("Travail du %1").arg(ADate);
    t.GenreTAF = AGenre;
    return travaux.CreerArticle(t);
  }
  TXiTravailAFaire travaux;
};

} // namespace

TEST_F(TravauxAFaire, GenresEtNeutres)
{
  const uint32_t tous = Travail(46000), apprendre = Travail(46001, G1_AApprendre), faire = Travail(46002, G2_AFaire);
  EXPECT_FALSE(travaux.EstAApprendre(tous));
  EXPECT_FALSE(travaux.EstAFaire(tous));
  EXPECT_TRUE(travaux.EstAApprendre(apprendre));
  EXPECT_FALSE(travaux.EstAFaire(apprendre));
  EXPECT_TRUE(travaux.EstAFaire(faire));
  EXPECT_EQ(travaux.DateDuTravail(apprendre), TDateTime(46001));

  travaux.SupprimerArticle(faire);
  EXPECT_FALSE(travaux.EstAFaire(faire));
  EXPECT_EQ(travaux.GenreDuTravail(faire), G0_Tous);
  EXPECT_EQ(travaux.DateDuTravail(faire), TDateTime());
}

TEST_F(TravauxAFaire, EntreDatesBornesComprises)
{
  const uint32_t avant = Travail(45999.75), debut = Travail(46000), milieu = Travail(46003.5), fin = Travail(46005);
  const uint32_t apres = Travail(46005.25), debutBis = Travail(46000);
  (void)avant;
  (void)apres;
  std::vector<uint32_t> liste;
  travaux.TravauxEntreDates(TDateTime(46000), TDateTime(46005), liste);
  ASSERT_EQ(liste.size(), 4u);
  EXPECT_EQ(std::vector<uint32_t>(liste.begin() + 2, liste.end()), (std::vector<uint32_t>{milieu, fin}));
  EXPECT_TRUE((liste[0] == debut && liste[1] == debutBis) || (liste[0] == debutBis && liste[1] == debut));

  travaux.TravauxEntreDates(TDateTime(46005), TDateTime(46000), liste);
  EXPECT_TRUE(liste.empty());
  travaux.TravauxEntreDates(TDateTime(46010), TDateTime(46020), liste);
  EXPECT_TRUE(liste.empty());
}

} // namespace kol::data_test

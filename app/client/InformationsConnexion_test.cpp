#include "app/client/InformationsConnexion.h"
#include "core/object/Sources.h"
#include <gtest/gtest.h>

using namespace kol;

namespace {

// A clock the test moves, in minutes from a fixed moment.
class InformationsConnexion : public ::testing::Test {
protected:
  void SetUp() override
  {
    DefinirSourceHorloge([this] { return FOrigine.addMSecs(qint64(FMinutes * 60000)); });
  }
  void TearDown() override { DefinirSourceHorloge({}); }
  void A(double minutes) { FMinutes = minutes; }

  QDateTime FOrigine{QDate(2026, 9, 1), QTime(8, 0)};
  double FMinutes = 0;
  TInformationsConnexion FInfos;
};

} // namespace

TEST_F(InformationsConnexion, ConnexionEtActivite)
{
  EXPECT_FALSE(FInfos.EstConnecte());
  EXPECT_TRUE(FInfos.GetReconnexion());
  EXPECT_FALSE(FInfos.PeutSeReconnecter(false, 0, 0));

  // Activity while not connected is not kept.
  A(5);
  FInfos.MarquerActivite();
  EXPECT_EQ(FInfos.HeureDerniereActivite(), TDateTime());

  FInfos.SetReconnexion(false);
  A(10);
  FInfos.SetConnecte(true);
  EXPECT_TRUE(FInfos.EstConnecte());
  EXPECT_TRUE(FInfos.GetReconnexion());
  EXPECT_EQ(FInfos.HeureConnexion(), Maintenant());
  EXPECT_EQ(FInfos.HeureDerniereActivite(), FInfos.HeureConnexion());

  A(12);
  FInfos.MarquerActivite();
  EXPECT_EQ(FInfos.HeureDerniereActivite(), Maintenant());

  // Disconnecting clears the flag only.
  FInfos.SetReconnexion(false);
  FInfos.SetConnecte(false);
  EXPECT_FALSE(FInfos.EstConnecte());
  EXPECT_FALSE(FInfos.GetReconnexion());
  EXPECT_EQ(FInfos.HeureDerniereActivite(), Maintenant());
}

TEST_F(InformationsConnexion, PeutSeReconnecter)
{
  struct Cas {
    const char* nom;
    double activite; // minutes after the connection; 0: none since
    double maintenant;
    bool strict;
    double delai, dureeMax;
    bool attendu;
  };
  const Cas cas[] = {
      {"sans activité, délais quelconques", 0, 50, false, 60, 0, true},
      {"sans activité, strict", 0, 50, true, 60, 0, true},
      {"sans activité, durée dépassée", 0, 50, false, 0, 40, false},
      {"durée non dépassée", 0, 30, false, 0, 40, true},
      {"inactif moins que le délai", 10, 13, false, 5, 0, false},
      {"inactif plus que le délai", 10, 16, false, 5, 0, true},
      {"délai nul", 10, 11, false, 0, 0, true},
      {"strict, inactif moins qu'actif", 10, 15, true, 0, 0, false},
      {"strict, inactif plus qu'actif", 10, 21, true, 0, 0, true},
      {"strict ignore le délai", 10, 21, true, 60, 0, true},
      {"activité puis durée dépassée", 10, 41, false, 0, 40, false},
  };
  for (const Cas& t : cas) {
    A(0);
    FInfos.SetConnecte(true);
    if (t.activite > 0) {
      A(t.activite);
      FInfos.MarquerActivite();
    }
    A(t.maintenant);
    EXPECT_EQ(FInfos.PeutSeReconnecter(t.strict, t.delai, t.dureeMax), t.attendu) << t.nom;
    // Only a maximum duration exceeded ends the connection.
    const bool depasse = t.dureeMax > 0 && t.maintenant > t.dureeMax;
    EXPECT_EQ(FInfos.EstConnecte(), !depasse) << t.nom;
  }
}

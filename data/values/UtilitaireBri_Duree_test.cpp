#include "data/values/UtilitaireBri_Duree.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace kol;

namespace {

TypeDuree Minutes(double n)
{
  return TypeDuree::De(1440, n);
}

TEST(OutilDuree, FormesTexte)
{
  using F = QString (*)(TypeDuree);
  struct Cas {
    const char* nom;
    F forme;
    TypeDuree duree;
    QString texte;
  };
  const TypeDuree nan = TypeDuree::Nan();
  const Cas cas[] = {
      {"hm", &TOutilDuree::DureeEnChaine, Minutes(90), QStringLiteral("1h30")},
      {"hm petites", &TOutilDuree::DureeEnChaine, Minutes(5), QStringLiteral("0h05")},
      {"hm negative", &TOutilDuree::DureeEnChaine, Minutes(-30), QStringLiteral("- 0h30")},
      {"hm milliers", &TOutilDuree::DureeEnChaineHeuresEtMinutes, Minutes(1500 * 60),
       QStringLiteral("1") + QChar(0x00A0) + QStringLiteral("500h00")},
      {"hm nan", &TOutilDuree::DureeEnChaine, nan, QString()},
      {"hms", &TOutilDuree::DureeEnChaineHeuresEtMinutesEtSecondes, TypeDuree::De(86400, 3909),
       QStringLiteral("1h 05mn 09s")},
      {"centiemes", &TOutilDuree::DureeEnChaineHeuresEtCentiemes, Minutes(90), QStringLiteral("1,50")},
      {"centiemes minute", &TOutilDuree::DureeEnChaineHeuresEtCentiemes, Minutes(61), QStringLiteral("1,02")},
      {"minimise demi", &TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise, Minutes(90), QStringLiteral("1,5")},
      {"minimise entier", &TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise, Minutes(120), QStringLiteral("2")},
      {"minimise minute", &TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise, Minutes(61), QStringLiteral("1,02")},
      {"minimise nan", &TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise, nan, QString()},
      {"debug", &TOutilDuree::DureeEnChaineDebug, TypeDuree{1.5}, QStringLiteral("1.5 soit 1 jour 12 heures")},
      {"debug nan", &TOutilDuree::DureeEnChaineDebug, nan, QStringLiteral("NAN")},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.forme(c.duree), c.texte) << c.nom;
  EXPECT_EQ(TOutilDuree::DureeMinutesEnChaine(75), QStringLiteral("1h15"));
  EXPECT_EQ(TOutilDuree::DureePlacesEnChaine(Minutes(30), 3), QStringLiteral("1h30"));
  EXPECT_EQ(TOutilDuree::DureePlacesSHEnChaine(4, 5), QStringLiteral("1h15"));
}

TEST(OutilDuree, LecturesEtEchecs)
{
  EXPECT_EQ(TOutilDuree::DureeChaineEnMinutes(QStringLiteral("1h30")), 90);
  EXPECT_EQ(TOutilDuree::DureeChaineEnMinutes(QStringLiteral("abc")), 0);
  TypeDuree d;
  EXPECT_FALSE(TOutilDuree::ChaineHeuresEtCentiemesEnDuree(QStringLiteral("1,50"), d));
  EXPECT_EQ(d.DureeEnEntierArrondi(1440), 90);
  EXPECT_FALSE(TOutilDuree::ChaineHeuresEtCentiemesEnDuree(QStringLiteral("1,02"), d));
  EXPECT_EQ(d.DureeEnEntierArrondi(1440), 61);
  TErreurDuree e = TOutilDuree::ChaineHeuresEtCentiemesEnDuree(QStringLiteral("x"), d);
  ASSERT_TRUE(e);
  EXPECT_TRUE(d.EstNan());
  e = TOutilDuree::TryChaineEnDuree(QStringLiteral("zz"), d);
  EXPECT_TRUE(e);
  EXPECT_TRUE(d.EstNan());
}

TEST(OutilDuree, PlacesDeLaGrille)
{
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlacesSH(Minutes(55), 2), 2);
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlaces(Minutes(89), Minutes(30)), 2);
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlaces(Minutes(89), TypeDuree{}), 2147483647);
  EXPECT_EQ(TOutilDuree::NombrePlacesEnDuree(Minutes(30), 2.5).DureeEnEntierArrondi(1440), 75);
  EXPECT_EQ(TOutilDuree::NombrePlacesSHEnDuree(2, 3).DureeEnEntierArrondi(1440), 90);
}

TEST(OutilDuree, ArrondiAuPasHoraire)
{
  using A = TypeArrondiSelonPasHoraire;
  struct Cas {
    double minutes;
    TypeArrondisSelonPasHoraire types;
    int32_t pas;
  };
  const Cas cas[] = {
      {60, {A::asph_Exces}, 2},            // an exact multiple is kept
      {60.0000000001, {A::asph_Exces}, 2}, // within the tolerance
      {50, {}, 1},
      {50, {A::asph_Defaut}, 1},
      {50, {A::asph_Exces}, 2},
      {40, {A::asph_PlusProche}, 1},
      {50, {A::asph_PlusProche}, 2},
      {50, {A::asph_Defaut, A::asph_Exces}, 1},
      {10, {A::asph_Defaut, A::asph_ExcesSiInferieurPasHoraire}, 1},
      {10, {A::asph_Defaut}, 0},
      {0, {A::asph_ExcesSiInferieurPasHoraire}, 0},
      {70, {A::asph_Defaut, A::asph_ExcesSiInferieurPasHoraire}, 2},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(Minutes(c.minutes), Minutes(30), c.types), c.pas)
        << c.minutes;
    EXPECT_EQ(
        TOutilDuree::DureeArrondieSelonPasHoraire(Minutes(c.minutes), Minutes(30), c.types).DureeEnEntierArrondi(1440),
        30 * c.pas)
        << c.minutes;
  }
  // Five places of 20 minutes are 100 minutes: three places of 30 below, four above.
  EXPECT_EQ(TOutilDuree::NombrePlacesArrondieSelonPasHoraire(5, Minutes(20), {A::asph_Defaut}, Minutes(30)), 3);
  EXPECT_EQ(TOutilDuree::NombrePlacesArrondieSelonPasHoraire(5, Minutes(20), {A::asph_Exces}, Minutes(30)), 4);
}

} // namespace

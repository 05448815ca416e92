#include "server/serveur/ScriptServeur.h"
#include "core/testing/Essais.h"
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::serveur;

TEST(ScriptServeur, LignesComprises)
{
  const TScriptServeur s = TScriptServeur::DepuisTexte(QStringLiteral(
      "# commentaire\n\n  retard 250 \nversion 2 apres 40001\r\nfermer apres c0001\nclair\nresultat-login 7\n"));
  const auto& m = s.Malfacons();
  ASSERT_EQ(m.size(), 5u);
  EXPECT_EQ(m[0].Genre, TypeMalfacon::Retard);
  EXPECT_EQ(m[0].Valeur, 250u);
  EXPECT_TRUE(m[0].Arme);
  EXPECT_EQ(m[1].Genre, TypeMalfacon::Version);
  EXPECT_EQ(m[1].Apres, 0x40001u);
  EXPECT_FALSE(m[1].Arme);
  EXPECT_EQ(m[2].Apres, 0xC0001u);
  EXPECT_EQ(m[4].Valeur, 7u);
}

TEST(ScriptServeur, MalfaconsDesTransferts)
{
  const TScriptServeur s = TScriptServeur::DepuisTexte(
      QStringLiteral("flux-annonce 0\nflux-annonce 65537\nflux-court 1\nflux-long 65536\nflux-bloque apres 70003\n"));
  const auto& m = s.Malfacons();
  ASSERT_EQ(m.size(), 5u);
  EXPECT_EQ(m[0].Genre, TypeMalfacon::FluxAnnonce);
  EXPECT_EQ(m[1].Valeur, 65537u);
  EXPECT_EQ(m[2].Genre, TypeMalfacon::FluxCourt);
  EXPECT_EQ(m[3].Genre, TypeMalfacon::FluxLong);
  EXPECT_EQ(m[3].Valeur, 65536u);
  EXPECT_EQ(m[4].Genre, TypeMalfacon::FluxBloque);
  EXPECT_FALSE(m[4].Arme);
}

TEST(ScriptServeur, LignesRefusees)
{
  for (const char* ligne : {"inconnu", "retard", "retard -1", "retard 60001", "version 256", "fermer 3", "clair apres",
                            "clair apres zz", "clair apres 40001 de trop", "identification-courte 583",
                            "version 2 avant 40001", "flux-annonce", "flux-annonce 67108865", "flux-court 65537",
                            "flux-long -1", "flux-bloque 1", "deconnexion", "deconnexion 10"}) {
    EXPECT_EQ(
        essai::MessageDe([&] { TScriptServeur::DepuisTexte(QStringLiteral("clair\n") + QString::fromUtf8(ligne)); }),
        QStringLiteral("Ligne 2 du script du serveur non comprise : \"") + QString::fromUtf8(ligne) + u'"')
        << ligne;
  }
}

TEST(ScriptServeur, ArmementEtUsage)
{
  TScriptServeur s = TScriptServeur::DepuisTexte(QStringLiteral("fermer apres 40003\nfermer\nretard 10"));
  // In file order among the armed ones; each used once, except delays.
  ASSERT_TRUE(s.Prendre(TypeMalfacon::Fermer));
  EXPECT_FALSE(s.Prendre(TypeMalfacon::Fermer));
  s.OrdreRecu(0x40001);
  EXPECT_FALSE(s.Prendre(TypeMalfacon::Fermer));
  s.OrdreRecu(0x40003);
  EXPECT_TRUE(s.Prendre(TypeMalfacon::Fermer));
  EXPECT_FALSE(s.Prendre(TypeMalfacon::Fermer));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.Prendre(TypeMalfacon::Retard)->Valeur, 10u);
  EXPECT_FALSE(s.Vide());
}

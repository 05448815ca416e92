// The inputs kept for the fuzz targets of the shell's readers, replayed: each ends read or refused, and the valid
// ones read back whole.
#include "app/configuration/KolParametreClient.h"
#include "app/configuration/XMLUtils.h"
#include "core/testing/Essais.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

TEST(LecturesFuzz, ClientCfg)
{
  const auto entrees = essai::EntreesFuzz("lire_client_cfg");
  ASSERT_FALSE(entrees.empty());
  for (const essai::TypeEntreeFuzz& f : entrees) {
    SCOPED_TRACE(f.Nom.toStdString());
    TXiServeursIP serveurs;
    TypeParametresLien lien;
    uint8_t choix = 0;
    const auto r = ClientCfg::Lire(f.Octets, lien, choix, serveurs);
    EXPECT_EQ(r == TypeResultatLectureClientCfg::Lu, f.Nom.startsWith(QLatin1String("valide")));
    if (r != TypeResultatLectureClientCfg::Lu) continue;
    EXPECT_GT(serveurs.NombreArticles(), 0u);
    TXiServeursIP relus;
    EXPECT_EQ(ClientCfg::Lire(ClientCfg::Ecrire(lien, choix, serveurs), lien, choix, relus),
              TypeResultatLectureClientCfg::Lu);
    EXPECT_EQ(relus.NombreArticles(), serveurs.NombreArticles());
  }
}

TEST(LecturesFuzz, Xcfg)
{
  const auto entrees = essai::EntreesFuzz("lire_xcfg");
  ASSERT_FALSE(entrees.empty());
  for (const essai::TypeEntreeFuzz& f : entrees) {
    SCOPED_TRACE(f.Nom.toStdString());
    DocumentXml d;
    const bool lu = d.Charger(f.Octets);
    if (f.Nom.startsWith(QLatin1String("valide"))) {
      EXPECT_TRUE(lu);
    }
    if (!lu || d.Racine().Nom() != QLatin1String("ROOT")) continue;
    // A sort whose moves could go round in circles still ends.
    TXMLFormateur::TrierNoeudsFils(d.Racine(), QStringLiteral("NOM"));
    EXPECT_FALSE(d.EnOctets().isEmpty());
  }
}

} // namespace
} // namespace kol

#include "data/base/BaseXiBri.h"
#include "data/tables/TableBri_Contrat.h"
#include "data/tables/TableBri_Entete.h"
#include "data/tables/TableBri_GenreEtablissement.h"
#include "data/tables/TableBri_MaquetteReleve.h"
#include "data/tables/TableBri_Zone.h"
#include "data/testing/BaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

// A new base gets the built-in zones, kinds, principal letterhead, standard layout and empty contract, and remembers
// them; a base read from the server gets none made, but finds and remembers those it holds.
TEST(ArticlesInitiauxLieuxEtablissements, NouvelleBaseEtBaseLue)
{
  const auto nouvelle = TBaseXi::Creer<TBaseEssai>(0);
  nouvelle->GererArticlesInitiaux(nullptr, false);
  EXPECT_EQ(nouvelle->XiZone->NombreArticles(), 6u);
  EXPECT_EQ(
      nouvelle->XiZone->EnregistrementType(nouvelle->XiZone->ArticleDOrigine(TypeOrigineCreationZone::OCZ_Pre_Etranger))
          ->Libelle,
      "Étranger");
  EXPECT_EQ(nouvelle->XiGenreEtablissement->NombreArticles(), 3u);
  const uint32_t vide = nouvelle->XiGenreEtablissement->GenreVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(nouvelle->XiGenreEtablissement->EnregistrementType(vide)->Libelle, "");
  const uint32_t principale = nouvelle->XiEntete->EnteteParDefaut();
  ASSERT_NE(principale, 0u);
  EXPECT_EQ(nouvelle->XiEntete->EnregistrementType(principale)->Libelle, "Principal");
  const uint32_t standard = nouvelle->XiMaquetteReleve->MaquetteStandard();
  ASSERT_NE(standard, 0u);
  EXPECT_EQ(nouvelle->XiMaquetteReleve->EnregistrementType(standard)->NumeroEntete, principale);
  EXPECT_FALSE(nouvelle->XiMaquetteReleve->ArticleModifiable(standard));
  const uint32_t contrat = nouvelle->XiContrat->ContratParDefaut();
  ASSERT_NE(contrat, 0u);
  EXPECT_EQ(nouvelle->XiContrat->EnregistrementType(contrat)->Code, "");
  // a second pass makes nothing more
  nouvelle->GererArticlesInitiaux(nullptr, false);
  EXPECT_EQ(nouvelle->XiZone->NombreArticles(), 6u);
  EXPECT_EQ(nouvelle->XiMaquetteReleve->NombreArticles(), 1u);

  const auto lue = TBaseXi::Creer<TBaseEssai>(0);
  lue->GererArticlesInitiaux(nullptr, true);
  EXPECT_EQ(lue->XiZone->NombreArticles(), 0u);
  EXPECT_EQ(lue->XiGenreEtablissement->NombreArticles(), 0u);
  EXPECT_EQ(lue->XiEntete->NombreArticles(), 0u);
  EXPECT_EQ(lue->XiMaquetteReleve->NombreArticles(), 0u);
  EXPECT_EQ(lue->XiEntete->EnteteParDefaut(), 0u);
  EXPECT_EQ(lue->XiContrat->NombreArticles(), 0u);

  // what the server sent: found by origin, or by name
  TypeEnteteCP e;
  lue->XiEntete->InitialiserEnregistrementType(e);
  e.Libelle = "Principal";
  const uint32_t recue = lue->XiEntete->CreerArticle(e);
  lue->GererArticlesInitiaux(TXiEntete::Classe(), true);
  EXPECT_EQ(lue->XiEntete->EnteteParDefaut(), recue);
  EXPECT_EQ(lue->XiEntete->NombreArticles(), 1u);
}

} // namespace
} // namespace kol::data_test

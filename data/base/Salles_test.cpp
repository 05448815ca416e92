// The rooms: the initial room made on a new base only and kept from changes, a new room's defaults, unique names
// and the site every room must have.
#include "core/xi/XiClientServeur.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Site.h"
#include "data/tables/assessment/TableBri_Salle.h"
#include "data/tables/assessment/TableBri_SalleGEP.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

uint32_t CreerSalleNommee(TXiSalle& ASalles, const QString& ANom, int32_t AOccurences = 1)
{
  TypeSalle s;
  ASalles.InitialiserEnregistrementType(s);
  s.Nom = ANom;
  s.NombreDOccurences = AOccurences;
  return ASalles.CreerArticle(s);
}

} // namespace

TEST(Salles, SalleInitialeSurUneBaseNeuveSeulement)
{
  for (const bool telechargee : {false, true}) {
    SCOPED_TRACE(telechargee);
    const auto base = NouvelleBaseEcole(telechargee);
    TXiSalle& salles = *base->XiSalle;
    const uint32_t initiale = salles.NumeroSalleInitiale();
    if (telechargee) {
      EXPECT_EQ(initiale, 0u);
      EXPECT_EQ(salles.NombreArticles(), 0u);
      continue;
    }
    TypeSalle s;
    ASSERT_TRUE(salles.LireArticle(initiale, s));
    EXPECT_EQ(s.Nom, "");
    EXPECT_EQ(s.NumeroSite, base->XiSite->SitePrincipal());
    EXPECT_FALSE(salles.ArticleModifiable(initiale));
    EXPECT_FALSE(salles.ArticleSupprimable(initiale));
    const uint32_t autre = CreerSalleNommee(salles, "B12");
    EXPECT_TRUE(salles.ArticleSupprimable(autre));

    // a second pass finds it; an emptied table protects nothing until the pass runs again
    base->GererArticlesInitiaux(TXiSalle::Classe(), false);
    EXPECT_EQ(salles.NumeroSalleInitiale(), initiale);
    EXPECT_EQ(salles.NombreArticles(), 2u);
    salles.Vider();
    EXPECT_EQ(salles.NumeroSalleInitiale(), 0u);
    const uint32_t sansNom = CreerSalleNommee(salles, "");
    EXPECT_TRUE(salles.ArticleModifiable(sansNom));
    base->GererArticlesInitiaux(TXiSalle::Classe(), true);
    EXPECT_EQ(salles.NumeroSalleInitiale(), sansNom);
    EXPECT_FALSE(salles.ArticleSupprimable(sansNom));
  }
}

TEST(Salles, NouvelleSalleNomsEtSites)
{
  const auto base = NouvelleBaseEcole();
  TXiSalle& salles = *base->XiSalle;
  TypeSalle s;
  salles.InitialiserEnregistrementType(s);
  EXPECT_EQ(s.NombreDOccurences, 1);
  EXPECT_EQ(s.NumeroSite, base->XiSite->SitePrincipal());
  EXPECT_NE(s.NumeroSite, 0u);
  EXPECT_EQ(s.NumeroSalleGEP, 0u);

  const uint32_t labo = CreerSalleNommee(salles, "Labo 1");
  EXPECT_EQ(salles.NumeroParNom("Labo 1"), labo);
  EXPECT_EQ(salles.NumeroParNom("Labo 2"), 0u);
  EXPECT_THROW(CreerSalleNommee(salles, "Labo 1"), EExceptionCreationImpossible);
  const uint32_t gym = CreerSalleNommee(salles, "Gymnase", 3);
  TypeSalle g;
  salles.LireArticle(gym, g);
  g.Nom = "Labo 1";
  EXPECT_THROW(salles.ModifierArticle(gym, g), EExceptionModificationImpossible);

  // every room has a site; an imported room is optional but must exist
  salles.InitialiserEnregistrementType(s);
  s.Nom = "Sans site";
  s.NumeroSite = 0;
  EXPECT_THROW(salles.CreerArticle(s), EExceptionReferencementInvalide);
  s.NumeroSite = base->XiSite->SitePrincipal();
  s.NumeroSalleGEP = 7;
  EXPECT_THROW(salles.CreerArticle(s), EExceptionReferencementInvalide);
  TypeSalleGEP importee;
  importee.Nom = "S-LABO1";
  s.NumeroSalleGEP = base->XiSalleGEP->CreerArticle(importee);
  EXPECT_EQ(base->XiSalleGEP->NumeroParNom("S-LABO1"), s.NumeroSalleGEP);
  const uint32_t issue = salles.CreerArticle(s);
  EXPECT_EQ(salles.SallesDeLaSalleGEP(s.NumeroSalleGEP), std::vector<uint32_t>{issue});
  EXPECT_EQ(salles.SallesDuSite(s.NumeroSite).size(), 4u);

  EXPECT_TRUE(salles.EstSalleMultiple(gym));
  EXPECT_FALSE(salles.EstSalleMultiple(labo));
  EXPECT_FALSE(salles.EstSalleMultiple(0));
  EXPECT_FALSE(salles.EstSalleMultiple(999));
}

// The unique name index compares names without regard to case: a name in other capitals is the same room.
TEST(Salles, NomsSansEgardALaCasse)
{
  const auto base = NouvelleBaseEcole();
  TXiSalle& salles = *base->XiSalle;
  const uint32_t cdi = CreerSalleNommee(salles, "CDI");
  EXPECT_EQ(salles.NumeroParNom("cdi"), cdi);
  EXPECT_THROW(CreerSalleNommee(salles, "Cdi"), EExceptionCreationImpossible);
}

} // namespace kol::data_test

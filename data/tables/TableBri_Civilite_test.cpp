#include "data/tables/TableBri_Civilite.h"
#include "core/testing/Essais.h"
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

using enum TypeOrigineCreationCivilite;

uint32_t Creer(TXiCivilite& ATable, const QString& ANom, TypeOrigineCreationCivilite AOrigine = OCC_Utilisateur)
{
  TypeCivilite c;
  c.Nom = ANom;
  c.OrigineCreation = AOrigine;
  return ATable.CreerArticle(c);
}

TEST(Civilite, RecherchesParNom)
{
  TXiCivilite t;
  const uint32_t mere = Creer(t, "Mère");
  const uint32_t pere = Creer(t, "Père ");
  const uint32_t dr = Creer(t, "Dr");
  EXPECT_THROW(Creer(t, "Dr"), EExceptionCreationImpossible);
  EXPECT_EQ(t.NumeroParNom("Dr"), dr);
  EXPECT_EQ(t.NumeroParNom("Pr"), 0u);
  struct Cas {
    const char* nom;
    bool viaAscii;
    uint32_t attendu;
  };
  for (const Cas& k :
       {Cas{"Mère", false, mere}, Cas{"Mere", false, 0}, Cas{"Mere", true, mere}, Cas{"MÈRE", true, mere},
        Cas{"Père", true, pere}, Cas{"Mer", true, 0}, Cas{"Mèreé", true, 0}, Cas{"", true, 0}, Cas{"Zz", true, 0}}) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(t.CiviliteParNom(QString::fromUtf8(k.nom), k.viaAscii), k.attendu);
  }
  // an accent-free homonym stands first in the name order: it is the one found
  const uint32_t mereSansAccent = Creer(t, "Mere");
  EXPECT_EQ(t.CiviliteParNom("Mère", true), mereSansAccent);
  EXPECT_EQ(t.CiviliteParNom("Mère", false), mere);
}

TEST(Civilite, LecturesDUnNumero)
{
  TXiCivilite t;
  const uint32_t blanche = Creer(t, " \t ");
  const uint32_t m = Creer(t, "M.");
  QString nom = "reste";
  t.NomCivilite(m, nom);
  EXPECT_EQ(nom, "M.");
  t.NomCivilite(9, nom);
  EXPECT_EQ(nom, "");
  EXPECT_TRUE(t.CiviliteRenseignee(m));
  EXPECT_FALSE(t.CiviliteRenseignee(blanche));
  EXPECT_FALSE(t.CiviliteRenseignee(0));
  EXPECT_FALSE(t.CiviliteRenseignee(9));
}

// Each row: a text of an older base, the product that wrote it, the country, and the built-in civility it stands for.
TEST(Civilite, OrigineDepuisNom)
{
  using enum TypeProduitVarnholt;
  using enum TypeInfoBasePaysDistribution;
  struct Cas {
    const char* nom;
    TypeProduitVarnholt produit;
    TypeInfoBasePaysDistribution pays;
    TypeOrigineCreationCivilite attendu;
  };
  for (const Cas& k : {
           Cas{"  mme ", PVH_KOLVANE, IBP_FRANCE, OCC_Pre_Madame},
           Cas{"M.", PVH_ZRT, IBP_FRANCE, OCC_Pre_Monsieur},
           Cas{"MLLE", PVH_KOLVANE, IBP_FRANCE, OCC_Pre_Mademoiselle},
           Cas{"M. et Mme", PVH_KOLVANE, IBP_FRANCE, OCC_Pre_MonsieurMadame},
           Cas{"M. et Mme", PVH_ZRT, IBP_FRANCE, OCC_Utilisateur},
           Cas{"M,Mme", PVH_ZRT, IBP_FRANCE, OCC_Pre_MonsieurMadame},
           Cas{"M,Mme", PVH_KOLVANE, IBP_FRANCE, OCC_Utilisateur},
           Cas{"M,Mme", PVH_BRIVEL, IBP_FRANCE, OCC_Utilisateur},
           Cas{"Ms", PVH_KOLVANE, IBP_ANGLETERRE, OCC_Pre_Mademoiselle},
           Cas{"Mr, Mrs", PVH_ZRT, IBP_ANGLETERRE, OCC_Pre_MonsieurMadame},
           Cas{"M. et Mme", PVH_KOLVANE, IBP_ANGLETERRE, OCC_Pre_MonsieurMadame},
           Cas{"Sig", PVH_KOLVANE, IBP_ITALIE, OCC_Pre_Madame},
           Cas{"Mme", PVH_KOLVANE, IBP_ITALIE, OCC_Utilisateur},
           Cas{"Mmé", PVH_KOLVANE, IBP_FRANCE, OCC_Utilisateur},
           Cas{"", PVH_KOLVANE, IBP_FRANCE, OCC_Utilisateur},
       }) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(TXiCivilite::OrigineDepuisNom(QString::fromUtf8(k.nom), k.produit, k.pays), k.attendu);
  }
  EXPECT_EQ(TXiCivilite::OrigineDepuisNom("Mme", PVH_KOLVANE), OCC_Pre_Madame);
}

// The built-in civilities: made and protected on a new base, only looked up (and protected) on a downloaded one.
TEST(Civilite, ArticlesInitiaux)
{
  TXiCivilite telechargee;
  const uint32_t mme = Creer(telechargee, "Mme", OCC_Pre_Madame);
  TGestionnaireArticlesInitiauxCivilite(&telechargee).GererArticlesStandards(true);
  EXPECT_EQ(telechargee.NombreArticles(), 1u);
  EXPECT_FALSE(telechargee.ArticleModifiable(mme));

  TXiCivilite t;
  // a user's civility is never protected, nor taken for a built-in one
  const uint32_t monsieur = Creer(t, "Monsieur");
  TGestionnaireArticlesInitiauxCivilite gestionnaire(&t);
  gestionnaire.GererArticlesStandards(false);
  ASSERT_EQ(t.NombreArticles(), 5u);
  QStringList noms;
  for (uint32_t n : t.TriOrigine->ListeNumeros()) {
    SCOPED_TRACE(n);
    noms << t.EnregistrementType(n)->Nom;
    EXPECT_FALSE(t.ArticleModifiable(n));
    EXPECT_FALSE(t.ArticleSupprimable(n));
  }
  EXPECT_EQ(noms, (QStringList{"M.", "Mlle", "Mme", "M. et Mme"}));
  EXPECT_EQ(t.ArticleDOrigine(OCC_Pre_MonsieurMadame), t.NumeroParNom("M. et Mme"));
  EXPECT_TRUE(t.ArticleModifiable(monsieur));
  EXPECT_TRUE(t.ArticleSupprimable(monsieur));
  // a second pass makes nothing more
  gestionnaire.GererArticlesStandards(false);
  EXPECT_EQ(t.NombreArticles(), 5u);

  t.Vider();
  const uint32_t apres = Creer(t, "M.", OCC_Pre_Monsieur);
  EXPECT_TRUE(t.ArticleModifiable(apres));
}

// A user's civility that holds a built-in name keeps it; the other built-in ones are still made.
TEST(Civilite, ArticlesInitiauxAvecUnHomonyme)
{
  TXiCivilite t;
  const uint32_t mme = Creer(t, "MME");
  TGestionnaireArticlesInitiauxCivilite(&t).GererArticlesStandards(false);
  EXPECT_EQ(t.NombreArticles(), 4u);
  EXPECT_EQ(t.ArticleDOrigine(OCC_Pre_Madame), 0u);
  EXPECT_TRUE(t.ArticleModifiable(mme));
  EXPECT_NE(t.ArticleDOrigine(OCC_Pre_MonsieurMadame), 0u);
}

} // namespace
} // namespace kol::data_test

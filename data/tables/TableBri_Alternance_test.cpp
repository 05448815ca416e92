#include "data/tables/TableBri_Alternance.h"
#include <gtest/gtest.h>

namespace kol::data_test {

using enum TypeOrigineCreationAlternance;

namespace {

uint32_t Creer(TXiAlternance& ATable, const QString& ACode, TypeOrigineCreationAlternance AOrigine)
{
  TypeAlternance a;
  ATable.InitialiserEnregistrementType(a);
  a.Code = ACode;
  a.OrigineCreation = AOrigine;
  a.Numerateur = 4;
  return ATable.CreerArticle(a);
}

} // namespace

// The origin index holds one article of each predefined origin, any number of exploded weekly ones, no user's.
TEST(Alternance, IndexDesOrigines)
{
  TXiAlternance t;
  TypeAlternance defaut;
  t.InitialiserEnregistrementType(defaut);
  EXPECT_EQ(defaut.ChoixFrequence, TypeChoixFrequencePlace{TypeFrequencePlace::H});
  EXPECT_TRUE(defaut.DomaineAlternance.EstVide());

  // two user alternations may share every field but the code
  const uint32_t u1 = Creer(t, "U1", OCA_Utilisateur);
  const uint32_t u2 = Creer(t, "U2", OCA_Utilisateur);
  EXPECT_NE(u1, u2);
  EXPECT_EQ(t.AlternanceDOrigine(OCA_Utilisateur), 0u);
  EXPECT_THROW(Creer(t, "U1", OCA_Utilisateur), EExceptionCreationImpossible);

  const uint32_t e1 = Creer(t, "F1", OCA_Expl_Hebdo);
  const uint32_t e2 = Creer(t, "F2", OCA_Expl_Hebdo);
  uint32_t n = 0;
  EXPECT_TRUE(t.TrouverAlternanceDOrigine(OCA_Expl_Hebdo, n));
  EXPECT_TRUE(n == e1 || n == e2);

  const uint32_t h = Creer(t, "H", OCA_Pre_H);
  EXPECT_THROW(Creer(t, "H bis", OCA_Pre_H), EExceptionCreationImpossible);
  EXPECT_EQ(t.AlternanceDOrigine(OCA_Pre_H), h);
  EXPECT_EQ(t.AlternanceDeCode("H"), h);
  EXPECT_TRUE(t.TrouverAlternanceDeCode("F2", n));
  EXPECT_EQ(n, e2);
  EXPECT_FALSE(t.TrouverAlternanceDeCode("Z", n));
  EXPECT_EQ(n, 0u);
}

// Only the remembered ones are kept from changes, whatever their origins; emptying forgets them, a copied state
// and a rollback bring them back.
TEST(Alternance, PredefiniesRetenues)
{
  TXiAlternance t;
  const uint32_t h = Creer(t, "H", OCA_Pre_H);
  const uint32_t e = Creer(t, "F1", OCA_Expl_Hebdo);
  const uint32_t u = Creer(t, "U", OCA_Utilisateur);
  EXPECT_TRUE(t.ArticleModifiable(h)); // not remembered yet
  t.DefinirNumeroParOrigine(OCA_Pre_H, h);
  t.DefinirNumeroParOrigine(OCA_Expl_Hebdo, e);
  EXPECT_EQ(t.NumeroParOrigine(OCA_Pre_H), h);
  EXPECT_EQ(t.NumeroParOrigine(OCA_Pre_Q), 0u);
  EXPECT_EQ(t.ArticleReserve(), 0u);
  for (uint32_t p : {h, e}) {
    EXPECT_FALSE(t.ArticleModifiable(p));
    EXPECT_FALSE(t.ArticleSupprimable(p));
    EXPECT_TRUE(t.EstPredefinie(p));
  }
  EXPECT_TRUE(t.ArticleSupprimable(u));
  EXPECT_FALSE(t.EstPredefinie(u));

  const auto etat = t.CreerEtat();
  t.InitTransaction();
  t.DefinirNumeroParOrigine(OCA_Pre_H, u);
  EXPECT_EQ(t.NumeroParOrigine(OCA_Pre_H), u);
  t.Rollback();
  EXPECT_EQ(t.NumeroParOrigine(OCA_Pre_H), h);

  t.Vider();
  for (int32_t o = 0; o < TXiAlternance::cNombreOrigines; ++o)
    EXPECT_EQ(t.NumeroParOrigine(TypeOrigineCreationAlternance(o)), 0u);
  t.CopierEtat(*etat);
  EXPECT_EQ(t.NumeroParOrigine(OCA_Pre_H), h);
  EXPECT_EQ(t.NumeroParOrigine(OCA_Expl_Hebdo), e);
  EXPECT_TRUE(t.EstPredefinie(h));
}

} // namespace kol::data_test

#include "data/tables/TableBri_Ponderation.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

uint32_t Creer(TXiPonderation& ATable, double ANumerateur, double ADenominateur)
{
  TypePonderation p;
  p.Numerateur = ANumerateur;
  p.Denominateur = ADenominateur;
  return ATable.CreerArticle(p);
}

} // namespace

TEST(Ponderation, RapportsEtOrdre)
{
  TXiPonderation t;
  const uint32_t a = Creer(t, 60, 60);
  const uint32_t b = Creer(t, 3, 0);
  const uint32_t c = Creer(t, 50, 60);
  const uint32_t d = Creer(t, 1, 2);
  const uint32_t e = Creer(t, 2, 4); // the same ratio as d
  EXPECT_THROW(Creer(t, 50, 60), EExceptionCreationImpossible);

  EXPECT_EQ(TXiPonderation::RapportDeLEnregistrement({0, 3, 0, false}), 0.0);
  EXPECT_EQ(t.Rapport(a), 1.0);
  EXPECT_EQ(t.Rapport(b), 0.0);
  EXPECT_EQ(t.Rapport(d), 0.5);
  t.SupprimerArticle(a);
  EXPECT_EQ(t.Rapport(a), 1.0);
  EXPECT_EQ(t.Rapport(0), 1.0);

  const std::vector<uint32_t> ordre = t.TriRapport->ListeNumeros();
  ASSERT_EQ(ordre.size(), 4u);
  EXPECT_EQ(ordre[0], b);
  EXPECT_TRUE((ordre[1] == d && ordre[2] == e) || (ordre[1] == e && ordre[2] == d));
  EXPECT_EQ(ordre[3], c);
  EXPECT_EQ(TXiPonderation::ComparerRapports({0, 1, 2, false}, {0, 2, 4, false}), 0);
  EXPECT_EQ(TXiPonderation::ComparerRapports({0, 1, 3, false}, {0, 1, 2, false}), -1);

  TypeDuree pondere;
  t.PonderationAppliquee(TypeDuree{0.25}, c, pondere);
  EXPECT_DOUBLE_EQ(pondere.FValeur, 0.25 * 50 / 60);
  t.PonderationAppliquee(TypeDuree{0.25}, a, pondere);
  EXPECT_EQ(pondere.FValeur, 0.25);
}

// The neutral weighting may be neither changed nor deleted; a predefined one may be changed, not deleted. The set
// of predefined ones follows the table's transactions.
TEST(Ponderation, NeutreEtPredefinies)
{
  TXiPonderation t;
  const uint32_t neutre = Creer(t, 60, 60);
  const uint32_t predefinie = Creer(t, 50, 60);
  const uint32_t autre = Creer(t, 40, 60);
  t.FixerPonderationNeutre(neutre);
  t.AjouterPredefinie(predefinie);
  EXPECT_FALSE(t.ArticleModifiable(neutre));
  EXPECT_FALSE(t.ArticleSupprimable(neutre));
  EXPECT_TRUE(t.ArticleModifiable(predefinie));
  EXPECT_FALSE(t.ArticleSupprimable(predefinie));
  EXPECT_TRUE(t.ArticleSupprimable(autre));

  t.InitTransaction();
  t.AjouterPredefinie(autre);
  EXPECT_TRUE(t.EstPredefinie(autre));
  t.Rollback();
  EXPECT_FALSE(t.EstPredefinie(autre));
  EXPECT_TRUE(t.EstPredefinie(predefinie));

  t.Vider();
  EXPECT_EQ(t.PonderationNeutre(), 0u);
  // a number handed out again is not taken for the old predefined one
  EXPECT_FALSE(t.EstPredefinie(predefinie));
}

} // namespace kol::data_test

#include "data/tables/publishing/TableBri_AnneePrecedente.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

TEST(TableAnneePrecedente, AnneesParLibelle)
{
  TXiAnneePrecedente annees;
  TDateTime premiere{1}, derniere{1};
  annees.DatesPremiereAnnee(premiere, derniere);
  EXPECT_EQ(premiere, TDateTime());
  EXPECT_EQ(derniere, TDateTime());
  auto creer = [&](const QString& ALibelle, int AAnnee) {
    TypeAnneePrecedente a;
    a.Libelle = ALibelle;
    a.PremiereDate = Date(AAnnee, 9, 1);
    a.DerniereDate = Date(AAnnee + 1, 7, 5);
    return annees.CreerArticle(a);
  };
  const uint32_t b = creer("2012-2013", 2012);
  const uint32_t a = creer("2011-2012", 2011);
  EXPECT_THROW(creer("2011-2012", 2010), EExceptionCreationImpossible);
  EXPECT_EQ(annees.NumerosParLibelle(), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(annees.NumeroParLibelle("2012-2013"), b);
  EXPECT_EQ(annees.NumeroParLibelle("2013-2014"), 0u);
  annees.DatesPremiereAnnee(premiere, derniere);
  EXPECT_EQ(premiere, Date(2011, 9, 1));
  EXPECT_EQ(derniere, Date(2012, 7, 5));
}

} // namespace
} // namespace kol::data_test

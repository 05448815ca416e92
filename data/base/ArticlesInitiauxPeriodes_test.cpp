#include "data/tables/TableBri_Entete.h"
#include "data/tables/assessment/TableBri_Bulletin.h"
#include "data/tables/assessment/TableBri_PeriodeNotation.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

using enum TypeGenrePeriodeNotation;

// A new base gets the six predefined periods, registered by kind and kept from changes, the three example periods
// and the standard report-card layout on the default letterhead; a base read from the server gets none made.
TEST(ArticlesInitiauxPeriodes, NouvelleBaseEtBaseLue)
{
  const auto nouvelle = NouvelleBaseEcole();
  const TXiPeriodeNotation& periodes = *nouvelle->XiPeriodeNotation;
  EXPECT_EQ(periodes.NombreArticles(), 9u);
  for (uint8_t g = 0; g < cNombreGenresPeriodeNotationStd; ++g) {
    const uint32_t n = periodes.NumeroPeriodeParGenre(TypeGenrePeriodeNotation(g));
    ASSERT_NE(n, 0u);
    EXPECT_EQ(periodes.GenrePeriode(n), TypeGenrePeriodeNotation(g));
    EXPECT_EQ(periodes.GenreStandardDeLaPeriode(n), TypeGenrePeriodeNotation(g));
    EXPECT_FALSE(nouvelle->XiPeriodeNotation->ArticleSupprimable(n));
  }
  EXPECT_EQ(periodes.PeriodesNonPredefinies().size(), 3u);
  const TXiBulletin& bulletins = *nouvelle->XiBulletin;
  const uint32_t standard = bulletins.NumeroBulletinStandard();
  ASSERT_NE(standard, 0u);
  EXPECT_EQ(bulletins.EnregistrementType(standard)->Nom, "Standard");
  EXPECT_EQ(bulletins.EnregistrementType(standard)->NumeroEntete, nouvelle->XiEntete->EnteteParDefaut());
  EXPECT_FALSE(nouvelle->XiBulletin->ArticleModifiable(standard));
  // the layout holds on to its letterhead
  EXPECT_THROW(nouvelle->XiEntete->SupprimerArticle(nouvelle->XiEntete->EnteteParDefaut()),
               EExceptionReferencementArticleSurSuppression);

  const auto lue = NouvelleBaseEcole(true);
  EXPECT_EQ(lue->XiPeriodeNotation->NombreArticles(), 0u);
  EXPECT_EQ(lue->XiPeriodeNotation->NumeroPeriodeParGenre(pnTrimestre1), 0u);
  EXPECT_EQ(lue->XiBulletin->NombreArticles(), 0u);
  EXPECT_EQ(lue->XiBulletin->NumeroBulletinStandard(), 0u);
}

} // namespace
} // namespace kol::data_test

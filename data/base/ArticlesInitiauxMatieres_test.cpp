#include "data/base/BaseXiBri.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Matiere.h"
#include <gtest/gtest.h>

namespace kol::data_test {

// Each row: whether the base was downloaded; the reserved empty subject is made on a new base only.
TEST(ArticlesInitiauxMatieres, MatiereVideSurUneBaseNeuveSeulement)
{
  for (const bool telechargee : {false, true}) {
    SCOPED_TRACE(telechargee);
    const auto base = TBaseXi::Creer<TBaseXiKol>(0);
    base->GererArticlesInitiaux(nullptr, telechargee);
    EXPECT_EQ(base->XiMatiere->NombreArticles(), telechargee ? 0u : 1u);
    EXPECT_EQ(base->XiMatiere->MatiereVide() != 0, !telechargee);
    EXPECT_EQ(base->XiMatiere->NombreMatieres(), 0);
  }
}

} // namespace kol::data_test

#include "data/base/BaseXiBri.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_MetaMatiere.h"
#include "data/tables/TableBri_PilierDeCompetence.h"
#include <gtest/gtest.h>

namespace kol::data_test {

// Each row: whether the base was downloaded; the built-in subject groups and the reserved empty subject are made on
// a new base only.
TEST(ArticlesInitiauxMatieres, CreesSurUneBaseNeuveSeulement)
{
  for (const bool telechargee : {false, true}) {
    SCOPED_TRACE(telechargee);
    const auto base = TBaseXi::Creer<TBaseXiKol>(0);
    base->GererArticlesInitiaux(nullptr, telechargee);
    EXPECT_EQ(base->XiMatiere->NombreArticles(), telechargee ? 0u : 1u);
    EXPECT_EQ(base->XiMatiere->MatiereVide() != 0, !telechargee);
    EXPECT_EQ(base->XiMatiere->NombreMatieres(), 0);
    EXPECT_EQ(base->XiMetaMatiere->NombreArticles(), telechargee ? 0u : 29u);
    if (telechargee) continue;
    TXiMetaMatiere& metas = *base->XiMetaMatiere;
    const uint32_t lv1 = metas.MetaMatierePredefinie(TypeOrigineCreationMetaMatiere::OCMM_Pre_LV1);
    EXPECT_TRUE(metas.EstLV1(lv1));
    EXPECT_TRUE(metas.EstLV2(metas.MetaMatierePredefinie(TypeOrigineCreationMetaMatiere::OCMM_Pre_LV2)));
    EXPECT_FALSE(metas.ArticleSupprimable(lv1));
    EXPECT_EQ(metas.MetaMatierePredefinie(TypeOrigineCreationMetaMatiere::OCMM_Pre_HistoireDesArts), 0u);
    EXPECT_EQ(metas.PilierDeLaMetaMatiere(lv1), base->XiPilierDeCompetence->NumeroPilierLVEA2());
    // a second pass finds them and makes no other
    base->GererArticlesInitiaux(nullptr, false);
    EXPECT_EQ(metas.NombreArticles(), 29u);
    EXPECT_EQ(base->XiMatiere->NombreArticles(), 1u);
  }
}

} // namespace kol::data_test

#include "data/base/BaseXiBri.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_AutorisationProfesseur.h"
#include "data/tables/TableBri_Civilite.h"
#include "data/tables/TableBri_FonctionProf.h"
#include <gtest/gtest.h>

namespace kol::data_test {

// Each row: whether the base was downloaded; the built-in civilities and teacher profiles are made on a new base
// only, and the built-in ones a downloaded base holds are kept from changes.
TEST(ArticlesInitiauxProfesseurs, CreesSurUneBaseNeuveSeulement)
{
  for (const bool telechargee : {false, true}) {
    SCOPED_TRACE(telechargee);
    const auto base = TBaseXi::Creer<TBaseXiKol>(0);
    TypeFonctionProf f;
    f.Libelle = "Direction";
    f.OrigineCreation = TypeOrigineCreationFonctionProf::OCFP_Pre_Direction;
    const uint32_t direction = base->XiFonctionProf->CreerArticle(f);
    base->GererArticlesInitiaux(nullptr, telechargee);
    EXPECT_EQ(base->XiCivilite->NombreArticles(), telechargee ? 0u : 4u);
    EXPECT_EQ(base->XiAutorisationProfesseur->NombreArticles(), telechargee ? 0u : 2u);
    EXPECT_EQ(base->XiAutorisationProfesseur->Profil1() != 0, !telechargee);
    EXPECT_FALSE(base->XiFonctionProf->ArticleModifiable(direction));
    const uint32_t mme = base->XiCivilite->ArticleDOrigine(TypeOrigineCreationCivilite::OCC_Pre_Madame);
    EXPECT_EQ(mme != 0, !telechargee);
    if (telechargee) continue;
    EXPECT_FALSE(base->XiCivilite->ArticleSupprimable(mme));
    // a second pass finds them and makes no other
    base->GererArticlesInitiaux(nullptr, false);
    EXPECT_EQ(base->XiCivilite->NombreArticles(), 4u);
    EXPECT_EQ(base->XiAutorisationProfesseur->NombreArticles(), 2u);
  }
}

} // namespace kol::data_test

#include "data/values/Type_NiveauASSR.h"
#include <gtest/gtest.h>

using namespace kol;

TEST(NiveauASSR, SelonLesNiveauxObtenus)
{
  EXPECT_EQ(NiveauASSR(false, false), TypeNiveauASSR::ASSR_Aucun);
  EXPECT_EQ(NiveauASSR(true, false), TypeNiveauASSR::ASSR_Niveau1);
  EXPECT_EQ(NiveauASSR(false, true), TypeNiveauASSR::ASSR_Niveau2);
  EXPECT_EQ(NiveauASSR(true, true), TypeNiveauASSR::ASSR_Tous);
}

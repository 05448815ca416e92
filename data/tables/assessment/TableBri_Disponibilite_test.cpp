#include "data/tables/assessment/TableBri_Disponibilite.h"
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

TEST(CodePlaceCompose, ValeurEtDrapeaux)
{
  using namespace codeplacecompose;
  uint32_t valeur = 0, drapeaux = 0;
  // the extra flag shows in the flags part too
  const uint32_t code = Composer(0x123456, 0x01000000, true);
  EXPECT_TRUE(Decomposer(code, valeur, drapeaux));
  EXPECT_EQ(valeur, 0x123456u);
  EXPECT_EQ(drapeaux, 0x11000000u);
  EXPECT_FALSE(Decomposer(Composer(7, 0x40000000, false), valeur, drapeaux));
  EXPECT_EQ(drapeaux, 0x40000000u);
  // bit 31 is neither value nor flag
  Separer(0x80000000u | Joindre(9, 0x02000000), valeur, drapeaux);
  EXPECT_EQ(valeur, 9u);
  EXPECT_EQ(drapeaux, 0x02000000u);
  uint32_t c = code;
  FixerValeur(c, 42);
  EXPECT_EQ(c, 0x1100002Au);
}

} // namespace
} // namespace kol::data_test

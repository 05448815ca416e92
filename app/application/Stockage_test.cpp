#include "app/application/Stockage.h"
#include <gtest/gtest.h>

namespace kol::stockage_test {

TEST(Stockage, FileEtPileParPages)
{
  TStockage file;
  for (int32_t v = 1; v <= 11; ++v) file.Add(v);
  EXPECT_EQ(file.Pages(), 2u);
  EXPECT_EQ(file.Extraire(), 1); // first in, first out
  EXPECT_EQ(file.Pages(), 1u);   // ten values fit one page again
  EXPECT_EQ(file.Len(), 10u);
  EXPECT_EQ(file.Extraire(), 2);

  TPile pile;
  pile.Add(&file); // 3 to 11, in order
  pile.Add(nullptr);
  EXPECT_EQ(pile.Len(), 9u);
  EXPECT_EQ(pile.Extraire(), 11);
  pile.Vider();
  EXPECT_FALSE(pile.Encore());
  EXPECT_EQ(pile.Extraire(), 0);
  pile.Add(7);
  pile.Add(8);
  EXPECT_EQ(pile.Extraire(), 8);
  EXPECT_EQ(pile.Extraire(), 7);
  EXPECT_EQ(pile.Pages(), 0u);
}

} // namespace kol::stockage_test

#include "data/values/LongSet.h"
#include "core/object/Exception.h"
#include <gtest/gtest.h>
#include <array>

using namespace kol;

TEST(LongSet, BitsDeMots)
{
  std::array<uint32_t, 2> ensemble{};
  TMethodesBitSet::IncludeBit(33, ensemble);
  EXPECT_EQ(ensemble[0], 0u);
  EXPECT_EQ(ensemble[1], 2u);
  EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(33, ensemble));
  EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(1, ensemble));
  TMethodesBitSet::IncludeBit(31, ensemble);
  EXPECT_EQ(ensemble[0], 0x80000000u);
  TMethodesBitSet::ExcludeBit(33, ensemble);
  TMethodesBitSet::ExcludeBit(32, ensemble);
  EXPECT_EQ(ensemble[1], 0u);
  EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(31, ensemble));

  // Bits beyond the words: read as absent, refused when written.
  EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(64, ensemble));
  EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(65535, {}));
  EXPECT_THROW(TMethodesBitSet::IncludeBit(64, ensemble), ERangeError);
  EXPECT_THROW(TMethodesBitSet::ExcludeBit(65535, ensemble), ERangeError);
  EXPECT_EQ(ensemble[0], 0x80000000u);
  EXPECT_EQ(ensemble[1], 0u);
}

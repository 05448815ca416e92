#include "core/object/Sources.h"
#include <gtest/gtest.h>

using namespace kol;

TEST(Sources, SourcesRemplaceablesPuisRestaurees)
{
  DefinirSourceGuid([] { return GuidDe("{01234567-89AB-CDEF-0123-456789ABCDEF}"); });
  DefinirSourceAleatoire([](void* d, size_t n) { std::memset(d, 0xAB, n); });
  const QDateTime fixe(QDate(2024, 9, 2), QTime(8, 30));
  DefinirSourceHorloge([fixe] { return fixe; });
  EXPECT_EQ(NouveauGuid(), GuidDe("{01234567-89AB-CDEF-0123-456789ABCDEF}"));
  EXPECT_EQ(Aleatoire32(), 0xABABABABu);
  EXPECT_EQ(MaintenantQ(), fixe);
  EXPECT_FALSE(SourceAleatoireSysteme());
  DefinirSourceGuid({});
  DefinirSourceAleatoire({});
  DefinirSourceHorloge({});
  EXPECT_TRUE(SourceAleatoireSysteme());
  EXPECT_NE(NouveauGuid(), NouveauGuid());
  uint8_t a[16], b[16];
  OctetsAleatoires(a, 16);
  OctetsAleatoires(b, 16);
  EXPECT_NE(std::memcmp(a, b, 16), 0);
  EXPECT_NE(MaintenantQ(), fixe);
}

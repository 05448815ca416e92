#include "core/values/Arithmetique.h"
#include "core/object/Exception.h"
#include <QByteArray>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace kol;
using M = TMethodesMathematique;

TEST(Arithmetique, IncrementSature32)
{
  struct Cas {
    int32_t r, i, attendu;
    bool retour;
  };
  const Cas cas[] = {
      {2147483646, 1, 2147483647, false},
      {-2147483640, -10, -2147483646, true},
      {2147483647, -5, 2147483647, false}, // +inf absorbs finite increments
      {-2147483647, 5, -2147483647, true}, // -inf too, and reports it
      {5, 2147483647, 2147483647, false},  // an infinite increment replaces the value
      {5, -2147483647, -2147483647, true},
      {-5, -2147483642, -2147483646, true},  // exactly at the clamp
      {-5, -2147483641, -2147483646, false}, // just inside
      {100, -300, -200, false},
      {0, 2147483646, 2147483646, false},
      {1, 2147483646, 2147483647, false},
  };
  for (const Cas& c : cas) {
    int32_t r = c.r;
    EXPECT_EQ(M::IncrementerSansDebordement(r, c.i), c.retour) << c.r << " + " << c.i;
    EXPECT_EQ(r, c.attendu) << c.r << " + " << c.i;
  }
}

TEST(Arithmetique, IncrementSature16)
{
  int16_t r = 32766;
  EXPECT_FALSE(M::IncrementerSansDebordement(r, int16_t(1)));
  EXPECT_EQ(r, 32767);
  r = -32760;
  EXPECT_TRUE(M::IncrementerSansDebordement(r, int16_t(-10)));
  EXPECT_EQ(r, -32766);
  r = 32767;
  EXPECT_FALSE(M::IncrementerSansDebordement(r, int16_t(-32767 + 1)));
  EXPECT_EQ(r, 32767);
  EXPECT_FALSE(M::IncrementerSansDebordement(r, int16_t(-32767))); // an infinite result is kept
  EXPECT_EQ(r, 32767);
  // DebordeSurAjout: an infinite increment replaces even an infinite result.
  r = 32767;
  EXPECT_TRUE(M::DebordeSurAjout(r, int16_t(-32767)));
  EXPECT_EQ(r, -32767);
  r = 12;
  EXPECT_FALSE(M::DebordeSurAjout(r, int16_t(30)));
  EXPECT_EQ(r, 42);
}

TEST(Arithmetique, ProduitEtPourcentage)
{
  EXPECT_EQ(M::ProduitSansDebordement(70000, -70000), -2147483647);
  EXPECT_EQ(M::ProduitSansDebordement(-70000, -70000), 2147483647);
  EXPECT_EQ(M::ProduitSansDebordement(0, 2147483647), 0);
  EXPECT_EQ(M::ProduitSansDebordement(-46340, 46340), -46340 * 46340);
  EXPECT_EQ(M::ProduitSansDebordement(1, 2147483647), 2147483647);
  EXPECT_EQ(M::ProduitSansDebordement(int32_t(-2147483647 - 1), 1), -2147483647);

  EXPECT_EQ(M::PourcentageValeur(7, 100, 3), 233);
  EXPECT_EQ(M::PourcentageValeur(-7, 100, 3), -233);
  EXPECT_EQ(M::PourcentageValeur(2000000000, 2000000000, 2000000000), 2000000000); // no overflow inside
  EXPECT_THROW(M::PourcentageValeur(5, 1, 0), EZeroDivide);
  EXPECT_THROW(M::PourcentageValeur(0, 1, 0), EInvalidOp);
  EXPECT_THROW(M::PourcentageValeur(2000000000, 2, 1), ERangeError);
}

TEST(Arithmetique, ReelsEnEntiers)
{
  struct Cas {
    TypeArrondi mode;
    long double x;
    int32_t attendu;
  };
  const Cas cas[] = {
      {TypeArrondi::ArrondiAuPlusProche, 2.5L, 3},
      {TypeArrondi::ArrondiAuPlusProche, -2.5L, -2},
      {TypeArrondi::ArrondiAuPlusProche, 2.49L, 2},
      {TypeArrondi::ArrondiParExces, 2.1L, 3},
      {TypeArrondi::ArrondiParExces, 2.0L, 2},
      {TypeArrondi::ArrondiParDefaut, -2.1L, -3},
      {TypeArrondi::ArrondiParDefaut, 2.9999999999999L, 3}, // within the tolerance
      {TypeArrondi::ArrondiParDefaut, 2.99999L, 2},
      {TypeArrondi::ArrondiParDefaut, 1E12L, 2147483647},
      {TypeArrondi::ArrondiParDefaut, -1E12L, -2147483647},
      {TypeArrondi::ArrondiParExces, -1E12L, -2147483647},
      {TypeArrondi::ArrondiParDefaut, std::numeric_limits<long double>::quiet_NaN(), 2147483647},
      {TypeArrondi::ArrondiParDefaut, 2147483646.9999999999L, 2147483647},
  };
  for (const Cas& c : cas) EXPECT_EQ(M::ReelEnEntier(c.mode, c.x), c.attendu) << double(c.x);

  EXPECT_EQ(M::EntierEnReel(2147483647), std::numeric_limits<double>::infinity());
  EXPECT_EQ(M::EntierEnReel(-2147483647), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(M::EntierEnReel(-2147483646), -2147483646.0);
}

TEST(Arithmetique, AidesReelles)
{
  EXPECT_EQ(Round(2.5L), 2);
  EXPECT_EQ(Round(3.5L), 4);
  EXPECT_EQ(Round(-2.5L), -2);
  EXPECT_EQ(Round(-3.5L), -4);
  EXPECT_EQ(Round(2.5000000001L), 3);
  EXPECT_EQ(Trunc(-2.9L), -2);
  EXPECT_EQ(Trunc(9223372036854775807.0L), 9223372036854775807LL); // exact in extended precision
  EXPECT_EQ(Frac(-2.75L), -0.75L);
  EXPECT_EQ(Int(-2.75L), -2.0L);
  // Open ends (2^63) and NaN are not integers: checked, never undefined.
  EXPECT_THROW(Trunc(9223372036854775808.0L), ERangeError);
  EXPECT_THROW(Round(std::numeric_limits<long double>::quiet_NaN()), ERangeError);
  EXPECT_THROW(Trunc(std::numeric_limits<long double>::infinity()), ERangeError);
  EXPECT_EQ(Trunc(-9223372036854775808.0L), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Trunc32(-2147483648.9L), -2147483647 - 1);
  EXPECT_THROW(Trunc32(2147483648.0L), ERangeError);
  EXPECT_THROW(Round32(2147483647.5L), ERangeError);
  EXPECT_EQ(Round32(2147483646.5L), 2147483646);

  EXPECT_EQ(M::ReelEnDoubleControle(1.5L), 1.5);
  EXPECT_THROW(M::ReelEnDoubleControle(1E400L), EOverflow);
  EXPECT_THROW(M::ReelEnSingleControle(1E39L), EOverflow);
  EXPECT_EQ(M::ReelEnSingleControle(0.25L), 0.25f);
  EXPECT_TRUE(std::isinf(M::ReelEnSingleControle(std::numeric_limits<long double>::infinity())));
}

TEST(Arithmetique, Crc)
{
  EXPECT_EQ(M::Crc16(nullptr, 0), 0);
  EXPECT_EQ(M::Crc32(nullptr, 0), 0u);
  const QByteArray chiffres("123456789");
  EXPECT_EQ(M::Crc16(chiffres.constData(), 9), 0xBB3D);
  // Initial value 0 and no final inversion: not the usual CRC-32 (0xCBF43926).
  EXPECT_EQ(M::Crc32(chiffres.constData(), 9), 0x2DFD2D88u);
  const uint8_t un = 1, deux = 2, trois = 3;
  EXPECT_EQ(M::Crc16(&un, 1), 0xC0C1); // the table's entries
  EXPECT_EQ(M::Crc16(&deux, 1), 0xC181);
  EXPECT_EQ(M::Crc16(&trois, 1), 0x0140);
  EXPECT_EQ(M::Crc32(&un, 1), 0x77073096u);
  const uint8_t uns[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(M::Crc32(uns, 4), 0xDEBB20E3u);
  // Text: two bytes per character, low byte first.
  EXPECT_EQ(M::Crc32(QStringLiteral("AB")), 0xE1E712DFu);
  const uint8_t ab[4] = {'A', 0, 'B', 0};
  EXPECT_EQ(M::Crc32(QStringLiteral("AB")), M::Crc32(ab, 4));
}

TEST(Arithmetique, EntiersDivers)
{
  for (uint32_t n : {1u, 2u, 3u, 5u, 7u, 11u, 13u, 4294967291u}) EXPECT_TRUE(M::EstNombrePremier(n)) << n;
  for (uint32_t n : {0u, 4u, 9u, 15u, 25u, 49u, 4294967295u, 65537u * 65521u})
    EXPECT_FALSE(M::EstNombrePremier(n)) << n;

  int32_t mod = 0, div = 0;
  M::DivModExact(-7, 3, mod, div);
  EXPECT_EQ(div, -3);
  EXPECT_EQ(mod, 2);
  M::DivModExact(7, 3, mod, div);
  EXPECT_EQ(div, 2);
  EXPECT_EQ(mod, 1);
  EXPECT_EQ(M::DivExact(-6, 3), -2);
  EXPECT_EQ(M::DivExact(-7, 3), -3);
  EXPECT_EQ(M::DivExact(7, 3), 2);
  EXPECT_THROW(M::DivExact(1, 0), EDivByZero);
  EXPECT_THROW(M::DivModExact(-2147483647 - 1, -1, mod, div), EIntOverflow);

  EXPECT_TRUE(M::DansLeDelai(1000, 500, 0));
  EXPECT_TRUE(M::DansLeDelai(1000, 500, 500));
  EXPECT_FALSE(M::DansLeDelai(1001, 500, 500));
  EXPECT_TRUE(M::DansLeDelai(10, 4294967290u, 16)); // the tick count wrapped
  EXPECT_FALSE(M::DansLeDelai(10, 4294967290u, 15));

  const uint8_t ensemble[3] = {0xFF, 0x01, 0x80};
  EXPECT_EQ(M::CompterElements(ensemble, 3), 10u);
  int32_t a = -1, b = 2;
  M::Permuter(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, -1);
  uint32_t c = 4000000000u, d = 1;
  M::Permuter(c, d);
  EXPECT_EQ(c, 1u);
}

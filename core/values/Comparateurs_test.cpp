#include "core/values/Comparateurs.h"
#include <QDate>
#include <gtest/gtest.h>

using namespace kol;

TEST(Comparateurs, Primitifs)
{
  int32_t r = 9;
  EXPECT_TRUE(ComparerCardinaux(4294967295u, 1, r));
  EXPECT_EQ(r, 1);
  EXPECT_TRUE(ComparerEntiers(int32_t(4294967295u), 1, r));
  EXPECT_EQ(r, -1);
  EXPECT_FALSE(ComparerEntiersLongs(-3, -3, r));
  EXPECT_EQ(r, 0);
  EXPECT_TRUE(ComparerOctets(200, 100, r));
  EXPECT_EQ(r, 1);
  EXPECT_TRUE(ComparerMots(1, 65535, r));
  EXPECT_EQ(r, -1);

  const uint8_t a[] = {1, 2, 0x80, 4}, b[] = {1, 2, 0x7F, 9};
  EXPECT_TRUE(ComparerZonesMemoire(a, b, 4, r));
  EXPECT_EQ(r, 1); // bytes compared unsigned
  EXPECT_FALSE(ComparerZonesMemoire(a, b, 2, r));
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(ComparerZonesMemoire(nullptr, nullptr, 0, r));
}

TEST(Comparateurs, Chaines)
{
  int32_t r = 9;
  EXPECT_FALSE(ComparerChaines(QStringLiteral("abc"), QStringLiteral("ABC"), r));
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(ComparerTextes(QStringLiteral("Élève"), QStringLiteral("élève"), r));
  EXPECT_TRUE(ComparerChainesSensiblesCasse(QStringLiteral("abc"), QStringLiteral("ABC"), r));
  EXPECT_NE(r, 0);
  // Locale collation, not code units: "é" sorts between "e" and "f".
  EXPECT_TRUE(ComparerChaines(QStringLiteral("été"), QStringLiteral("fa"), r));
  EXPECT_EQ(r, -1);
  EXPECT_TRUE(ComparerChaines(QStringLiteral("b"), QStringLiteral("A"), r));
  EXPECT_EQ(r, 1);
}

TEST(Comparateurs, Reels)
{
  int32_t r = 9;
  EXPECT_TRUE(ComparerReels(1.0, 1.0 + 1E-13, r));
  EXPECT_EQ(r, -1);
  EXPECT_FALSE(ComparerReelsArrondis(1.0, 1.0 + 1E-13, r));
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(ComparerReelsArrondis(0.0, 5E-13, r));     // absolute floor of 1E-12 near zero
  EXPECT_TRUE(ComparerReelsArrondis(1E6, 1E6 + 1E-5, r)); // relative: 1E-6 allowed only
  EXPECT_EQ(r, -1);
  EXPECT_FALSE(ComparerReelsArrondis(1E6, 1E6 + 1E-7, r));
  EXPECT_TRUE(ComparerReelsArrondis(2.0, 1.0, r));
  EXPECT_EQ(r, 1);
}

TEST(Comparateurs, Mois)
{
  auto date = [](int a, int m, int j) { return TDateTime::DepuisQDate(QDate(a, m, j)); };
  int32_t r = 9;
  EXPECT_FALSE(ComparerMois(date(2024, 1, 31), date(2024, 1, 1), r));
  EXPECT_EQ(r, 0);
  EXPECT_TRUE(ComparerMois(date(2023, 12, 31), date(2024, 1, 1), r));
  EXPECT_EQ(r, -1);
  EXPECT_FALSE(ComparerMois(TDateTime(date(2024, 3, 2).Valeur + 0.99), date(2024, 3, 30), r));
}

#include "core/values/Version.h"
#include <gtest/gtest.h>

using namespace kol;

TEST(Version, Comparaison)
{
  struct Cas {
    TypeVersion a, b;
    int32_t attendu;
  };
  const Cas cas[] = {
      {TypeVersion::Creer({1, 2}, QStringLiteral("A")), TypeVersion::Creer({1, 2}, QStringLiteral("B")), 0},
      {TypeVersion::Creer({1, 2}), TypeVersion::Creer({1, 2, 0}), -1},
      {TypeVersion::Creer({1, 2, 0}), TypeVersion::Creer({1, 2, 0, 1}), -1},
      {TypeVersion::Creer({2}), TypeVersion::Creer({1, 9, 9}), 1},
      {TypeVersion::Creer({1, 10}), TypeVersion::Creer({1, 9}), 1},
      {TypeVersion::Creer({1, 200}), TypeVersion::Creer({1, 100}), 1}, // unsigned bytes
      {TypeVersion{}, TypeVersion{}, 0},
      {TypeVersion{}, TypeVersion::Creer({0}), -1},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TypeVersion::Comparer(c.a, c.b), c.attendu)
        << c.a.EnChaine().toStdString() << " / " << c.b.EnChaine().toStdString();
    EXPECT_EQ(TypeVersion::Comparer(c.b, c.a), -c.attendu);
    EXPECT_EQ(c.a == c.b, c.attendu == 0);
    EXPECT_EQ(c.a != c.b, c.attendu != 0);
    EXPECT_EQ(c.a < c.b, c.attendu < 0);
    EXPECT_EQ(c.a <= c.b, c.attendu <= 0);
    EXPECT_EQ(c.a > c.b, c.attendu > 0);
    EXPECT_EQ(c.a >= c.b, c.attendu >= 0);
    EXPECT_EQ(TypeVersion::EstInferieure(c.a, c.b), c.attendu < 0);
  }
}

TEST(Version, TexteEtTroncature)
{
  const TypeVersion v = TypeVersion::Creer({5, 3, 1}, QStringLiteral("Kolvane"));
  EXPECT_EQ(v.EnChaine(QStringLiteral("."), 0), QStringLiteral("5.3.1"));
  EXPECT_EQ(v.EnChaine(QStringLiteral("."), 1), QStringLiteral("3.1"));
  EXPECT_EQ(v.EnChaine(QStringLiteral("."), 3), QString());
  EXPECT_EQ(v.EnChaine(QStringLiteral(" - "), 0), QStringLiteral("5 - 3 - 1"));

  const TypeVersion t = TypeVersion::CopierTronque(v, 2);
  EXPECT_EQ(t.Numeros, (std::vector<uint8_t>{5, 3}));
  EXPECT_EQ(t.NomApplication, QStringLiteral("Kolvane"));
  EXPECT_EQ(TypeVersion::CopierTronque(v, 5).Numeros, (std::vector<uint8_t>{5, 3, 1, 0, 0}));
  EXPECT_TRUE(TypeVersion::CopierTronque(v, 0).Numeros.empty());
}

#include "data/values/Codage.h"
#include "core/object/Sources.h"
#include <QSet>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using namespace kol;

namespace {

TEST(Codage, AlphabetsLongueursEtRepetitions)
{
  const QString capitales = QStringLiteral("ABCDEFHJKMNPQRSTUVWXYZ");
  const QString chiffres = QStringLiteral("2345789");
  const QString minuscules = QStringLiteral("abcdefhjkmnpqrstuvwxyz");
  struct Cas {
    int32_t longueur;
    bool sansRepetition;
    bool chiffres;
    bool minuscules;
    int32_t attendue;
    bool tousDifferents;
  };
  const Cas cas[] = {
      {0, false, false, false, 0, true},   {-3, true, true, true, 0, true},      {10, true, false, false, 10, true},
      {22, true, false, false, 22, false}, {30, true, false, false, 30, false},  {28, true, true, false, 28, true},
      {50, true, true, true, 50, true},    {200, false, true, true, 200, false},
  };
  for (const Cas& c : cas) {
    const QString alphabet = capitales + (c.chiffres ? chiffres : QString()) + (c.minuscules ? minuscules : QString());
    for (int essai = 0; essai < 20; ++essai) {
      const QString s = TCustomCodage::GetRandomString(c.longueur, c.sansRepetition, c.chiffres, c.minuscules);
      ASSERT_EQ(s.size(), c.attendue) << c.longueur;
      for (QChar ch : s) {
        ASSERT_TRUE(alphabet.contains(ch)) << s.toStdString();
      }
      if (c.tousDifferents) {
        ASSERT_EQ(QSet<QChar>(s.begin(), s.end()).size(), s.size()) << s.toStdString();
      }
    }
  }
}

// Hands out the given 32-bit draws, then zeros.
struct SourceTirages {
  explicit SourceTirages(std::vector<uint32_t> tirages) : FTirages(std::move(tirages))
  {
    DefinirSourceAleatoire([this](void* d, size_t n) {
      const uint32_t v = FRang < FTirages.size() ? FTirages[FRang++] : 0;
      std::memset(d, 0, n);
      std::memcpy(d, &v, std::min(n, sizeof v));
    });
  }
  ~SourceTirages() { DefinirSourceAleatoire({}); }
  std::vector<uint32_t> FTirages;
  std::size_t FRang = 0;
};

TEST(Codage, TirageParLaSourceCryptographiqueSansBiais)
{
  // The top of the range would favour the first letters: it is drawn again. A repeated letter is drawn again too.
  SourceTirages source({0xFFFFFFFFu, 0, 0, 22 + 1});
  EXPECT_EQ(TCustomCodage::GetRandomString(2, true, false, false), QStringLiteral("AB"));
  EXPECT_EQ(source.FRang, 4u);
}

} // namespace

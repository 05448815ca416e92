#include "core/values/Comparateurs.h"
#include <QCollator>
#include <QDate>
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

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

namespace {
QByteArray OctetsDeCollation(const QString& ATexte, bool ASensibleCasse)
{
  // a small buffer first, so that the second call for long keys is exercised too
  QByteArray b(8, '\0');
  const int32_t n = OctetsCollation(ATexte, ASensibleCasse, reinterpret_cast<uint8_t*>(b.data()), int32_t(b.size()));
  if (n > b.size()) {
    b.resize(n);
    EXPECT_EQ(OctetsCollation(ATexte, ASensibleCasse, reinterpret_cast<uint8_t*>(b.data()), n), n);
  }
  b.truncate(n);
  return b;
}

int32_t OrdreOctets(const QByteArray& a, const QByteArray& b)
{
  const int c = std::memcmp(a.constData(), b.constData(), size_t(std::min(a.size(), b.size())));
  if (c != 0) return c < 0 ? -1 : 1;
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int32_t SigneDe(int c)
{
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
} // namespace

// The key bytes must order every pair of texts as the collator's keys do, and as the collator's comparison does save
// for an empty text against one the collation ignores whole.
TEST(Comparateurs, OctetsCollationSuiventLeCollateur)
{
  const QString long1 = QString(300, u'a') + QStringLiteral("é");
  const QString long2 = QString(300, u'a') + QStringLiteral("e");
  const std::vector<QString> textes = {
      QString(), QStringLiteral(" "), QStringLiteral("  "), QStringLiteral("\t"), QStringLiteral("-"),
      QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("à"), QStringLiteral("À"), QStringLiteral("â"),
      QStringLiteral("ä"), QStringLiteral("b"), QStringLiteral("cote"), QStringLiteral("coté"), QStringLiteral("côte"),
      QStringLiteral("côté"), QStringLiteral("Côte"), QStringLiteral("COTE"), QStringLiteral("œuvre"),
      QStringLiteral("oeuvre"), QStringLiteral("Œuvre"), QStringLiteral("æ"), QStringLiteral("ae"),
      QStringLiteral("ß"), QStringLiteral("ss"), QStringLiteral("Ç"), QStringLiteral("c"), QStringLiteral("ç"),
      QStringLiteral("e\u0301"), QStringLiteral("é"), QStringLiteral("É"), QStringLiteral("ÉLÈVE"),
      QStringLiteral("Élève"), QStringLiteral("élève"), QStringLiteral("eleve"), QStringLiteral("Élève 1"),
      QStringLiteral("Élève 10"), QStringLiteral("Élève 2"), QStringLiteral("Élève 02"), QStringLiteral("Élève-2"),
      QStringLiteral("Élève_2"), QStringLiteral("Élève.2"), QStringLiteral("Élève  2"), QStringLiteral("l'été"),
      QStringLiteral("lété"), QStringLiteral("l’été"), QStringLiteral("Saint-Étienne"), QStringLiteral("Saint Étienne"),
      QStringLiteral("SaintÉtienne"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("½"),
      QStringLiteral("²"), QStringLiteral("2"), QStringLiteral("Ⅻ"), QStringLiteral("ﬁ"), QStringLiteral("fi"),
      QStringLiteral("Dupont"), QStringLiteral("DUPONT"), QStringLiteral("Dupond"), QStringLiteral("Du Pont"),
      QStringLiteral("Dupont-Aignan"), QStringLiteral("dupontaignan"), QStringLiteral("Zoé"), QStringLiteral("zoe"),
      QStringLiteral("Ω"), QStringLiteral("ω"), QStringLiteral("日本"), QStringLiteral("😀"), QStringLiteral("\u0000"),
      QStringLiteral("a\u0000b"), QStringLiteral("\u00AD"), QStringLiteral("a\u00ADb"), QStringLiteral("ab"),
      QString(QChar(0xD800)), QStringLiteral("aaaaaaaaaaaaaaaa1"), QStringLiteral("aaaaaaaaaaaaaaaa2"),
      QStringLiteral("AAAAAAAAAAAAAAAA1"), long1, long2, long1.toUpper(), QString(5000, u'z')};
  for (const bool sensible : {false, true}) {
    SCOPED_TRACE(sensible ? "sensible" : "insensible");
    std::vector<QByteArray> octets;
    std::vector<QCollatorSortKey> cles;
    for (const QString& t : textes) {
      octets.push_back(OctetsDeCollation(t, sensible));
      cles.push_back(CleCollation(t, sensible));
    }
    for (size_t i = 0; i < textes.size(); ++i)
      for (size_t j = 0; j < textes.size(); ++j) {
        const int32_t parOctets = OrdreOctets(octets[i], octets[j]);
        ASSERT_EQ(parOctets, SigneDe(cles[i].compare(cles[j]))) << i << ' ' << j;
        int32_t parCollateur = 0;
        if (sensible)
          ComparerChainesSensiblesCasse(textes[i], textes[j], parCollateur);
        else
          ComparerChaines(textes[i], textes[j], parCollateur);
        if (parOctets == 0 && textes[i].isEmpty() != textes[j].isEmpty())
          ASSERT_EQ(parCollateur, textes[i].isEmpty() ? -1 : 1) << i << ' ' << j;
        else
          ASSERT_EQ(parOctets, parCollateur) << i << ' ' << j;
      }
  }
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

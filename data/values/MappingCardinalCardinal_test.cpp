#include "data/values/MappingCardinalCardinal.h"
#include <gtest/gtest.h>
#include <vector>

using namespace kol;

namespace {

std::vector<uint32_t> ClefsDuMapping(const TMappingCardinalCardinal& m, bool parValeur, bool inverse)
{
  std::vector<uint32_t> r;
  for (auto it = m.Clefs(parValeur, inverse); it.MoveNext();) r.push_back(it.Courant());
  return r;
}

std::vector<uint32_t> ValeursDuMapping(const TMappingCardinalCardinal& m, bool parValeur, bool inverse)
{
  std::vector<uint32_t> r;
  for (auto it = m.Valeurs(parValeur, inverse); it.MoveNext();) r.push_back(it.Courant());
  return r;
}

TEST(MappingCardinalCardinal, VideEtOrdres)
{
  for (bool inverse : {false, true}) {
    TMappingCardinalCardinal m;
    m.InitialiserAvecLookupInverse(inverse);
    EXPECT_EQ(m.Valeur(4), 0u);
    EXPECT_FALSE(m.Existe(4));
    m.Supprimer(4);
    EXPECT_TRUE(ClefsDuMapping(m, false, false).empty());
    EXPECT_TRUE(ClefsDuMapping(m, true, true).empty());
    EXPECT_TRUE(ValeursDuMapping(m, false, true).empty());
  }

  struct Cas {
    bool lookupInverse;
    bool parValeur;
    bool inverse;
    std::vector<uint32_t> clefs;
  };
  const Cas cas[] = {
      {true, true, false, {7, 3, 5, 0x80000000u}},
      {true, true, true, {0x80000000u, 5, 3, 7}},
      {true, false, false, {3, 5, 7, 0x80000000u}},
      {false, true, false, {3, 5, 7, 0x80000000u}}, // value order needs the value index
      {false, false, true, {0x80000000u, 7, 5, 3}},
  };
  for (const Cas& c : cas) {
    TMappingCardinalCardinal m;
    m.InitialiserAvecLookupInverse(c.lookupInverse);
    m.AffecterValeur(5, 10);
    m.AffecterValeur(0x80000000u, 0xF0000000u);
    m.AffecterValeur(3, 10);
    m.AffecterValeur(7, 2);
    EXPECT_EQ(ClefsDuMapping(m, c.parValeur, c.inverse), c.clefs) << c.lookupInverse << c.parValeur << c.inverse;
  }
}

TEST(MappingCardinalCardinal, ChangementsSuppressionsEtTrous)
{
  TMappingCardinalCardinal m;
  m.InitialiserAvecLookupInverse(true);
  m.AffecterValeur(5, 10);
  m.AffecterValeur(3, 10);
  m.AffecterValeur(7, 2);
  uint32_t clef = 0;
  EXPECT_TRUE(m.CleParValeur(10, clef));
  EXPECT_EQ(clef, 3u);
  EXPECT_FALSE(m.CleParValeur(11, clef));

  m.AffecterValeur(3, 1); // a changed value moves in the value order
  EXPECT_EQ(m.Nombre(), 3);
  EXPECT_EQ(ValeursDuMapping(m, true, false), (std::vector<uint32_t>{1, 2, 10}));
  EXPECT_TRUE(m.CleParValeur(10, clef));
  EXPECT_EQ(clef, 5u);

  m.Supprimer(5);
  EXPECT_FALSE(m.Existe(5));
  EXPECT_FALSE(m.CleParValeur(10, clef));
  m.AffecterValeur(9, 4);
  EXPECT_EQ(m.NbAssocs, 3); // the freed slot is used again
  EXPECT_EQ(ClefsDuMapping(m, true, false), (std::vector<uint32_t>{3, 7, 9}));
  EXPECT_EQ(ClefsDuMapping(m, false, false), (std::vector<uint32_t>{3, 7, 9}));
}

TEST(MappingCardinalCardinal, CopiesEtIterateursNeVoientPasLesChangements)
{
  TMappingCardinalCardinal m;
  m.InitialiserAvecLookupInverse(true);
  m.AffecterValeur(1, 11);
  m.AffecterValeur(2, 12);
  auto it = m.Valeurs(false, false);
  const TMappingCardinalCardinal copie = m;
  m.AffecterValeur(1, 99);
  m.Supprimer(2);
  m.AffecterValeur(3, 13);
  std::vector<uint32_t> vues;
  while (it.MoveNext()) vues.push_back(it.Courant());
  EXPECT_EQ(vues, (std::vector<uint32_t>{11, 12}));
  EXPECT_EQ(copie.Valeur(1), 11u);
  EXPECT_EQ(copie.Valeur(2), 12u);
  EXPECT_FALSE(copie.Existe(3));
  m.Initialiser();
  EXPECT_EQ(m.Nombre(), 0);
  EXPECT_FALSE(m.Existe(1));
}

} // namespace

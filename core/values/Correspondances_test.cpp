#include "core/values/Correspondances.h"
#include <gtest/gtest.h>
#include <vector>

namespace kol {
namespace {

template <class V>
std::vector<int32_t> Clefs(const TMapping<V>& m, bool parValeur, bool inverse)
{
  std::vector<int32_t> r;
  auto it = m.IterateurClefs(parValeur, inverse);
  while (it->MoveNext()) r.push_back(it->Current());
  return r;
}

TEST(MappingIntegerInteger, ParcoursDansLesQuatreOrdres)
{
  for (bool inverseParValeur : {false, true}) {
    SCOPED_TRACE(inverseParValeur);
    TMappingIntegerInteger m;
    m.Initialiser(inverseParValeur);
    // Values out of key order, two keys sharing one value.
    m.SetValeur(30, 1);
    m.SetValeur(10, 5);
    m.SetValeur(20, 1);
    m.SetValeur(-4, 3);
    EXPECT_EQ(m.NbAssocsIndexees(), 4);
    EXPECT_EQ(Clefs(m, false, false), (std::vector<int32_t>{-4, 10, 20, 30}));
    EXPECT_EQ(Clefs(m, false, true), (std::vector<int32_t>{30, 20, 10, -4}));
    // Without the value index, value order is key order.
    const std::vector<int32_t> parValeur = {20, 30, -4, 10}, parCle = {-4, 10, 20, 30};
    EXPECT_EQ(Clefs(m, true, false), inverseParValeur ? parValeur : parCle);
    EXPECT_EQ(Clefs(m, true, true), inverseParValeur ? std::vector<int32_t>(parValeur.rbegin(), parValeur.rend())
                                                     : std::vector<int32_t>(parCle.rbegin(), parCle.rend()));
    // A change of value moves the key in the value order.
    m.SetValeur(10, 0);
    EXPECT_EQ(m.Contient(10), true);
    EXPECT_EQ(m.GetValeur(10), 0);
    if (inverseParValeur) {
      EXPECT_EQ(Clefs(m, true, false), (std::vector<int32_t>{10, 20, 30, -4}));
    }
    EXPECT_EQ(m.GetValeur(99), 0);
    EXPECT_FALSE(m.Contient(99));
  }
}

TEST(MappingIntegerInteger, GrandNombreDeClefs)
{
  TMappingIntegerInteger m;
  m.Initialiser(true);
  for (int32_t i = 0; i < 200; ++i) m.SetValeur((i * 37) % 200, 200 - i);
  ASSERT_EQ(m.NbAssocsIndexees(), 200);
  const auto clefs = Clefs(m, false, false);
  for (int32_t i = 0; i < 200; ++i) EXPECT_EQ(clefs[size_t(i)], i);
  const auto parValeur = Clefs(m, true, false);
  for (size_t i = 1; i < parValeur.size(); ++i) EXPECT_LE(m.GetValeur(parValeur[i - 1]), m.GetValeur(parValeur[i]));
}

TEST(MappingIntegerInteger, CopiesEtIterateursGardentLeurEtat)
{
  TMappingIntegerInteger m;
  m.Initialiser(true);
  m.SetValeur(1, 10);
  m.SetValeur(2, 20);
  const TMappingIntegerInteger copie = m;
  auto it = m.IterateurClefs(true, false);
  m.SetValeur(1, 99);
  m.SetValeur(3, 30);
  EXPECT_EQ(copie.GetValeur(1), 10);
  EXPECT_FALSE(copie.Contient(3));
  EXPECT_EQ(copie.NbAssocsIndexees(), 2);
  EXPECT_EQ(m.GetValeur(1), 99);
  std::vector<int32_t> vues;
  while (it->MoveNext()) vues.push_back(it->Current());
  EXPECT_EQ(vues, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Clefs(m, true, false), (std::vector<int32_t>{2, 3, 1}));
  // Writing into the copy does not reach the original either.
  TMappingIntegerInteger autre = copie;
  autre.SetValeur(2, -1);
  EXPECT_EQ(copie.GetValeur(2), 20);
  m.Vider();
  EXPECT_EQ(m.NbAssocsIndexees(), 0);
  EXPECT_EQ(copie.NbAssocsIndexees(), 2);
}

TEST(MappingIntegerEnsembleInteger, AjoutsEtOrdreDesEnsembles)
{
  TMappingIntegerEnsembleInteger m;
  m.Initialiser(true);
  EXPECT_EQ(m.GetValeur(5).Count(), 0);
  m.AjouterValeur(5, 3);
  m.AjouterValeur(5, -2);
  m.AjouterValeur(5, 3);
  m.AjouterValeur(7, 9);
  m.AjouterValeur(8, 1);
  m.AjouterValeur(8, 2);
  const TMappingIntegerEnsembleInteger avant = m;
  m.AjouterValeur(7, 10);
  EXPECT_EQ(m.GetValeur(5), (TypeEnsembleInteger{-2, 3}));
  EXPECT_EQ(avant.GetValeur(7), (TypeEnsembleInteger{9}));
  EXPECT_EQ(m.GetValeur(7), (TypeEnsembleInteger{9, 10}));
  // Sets order by count, then element by element: {-2,3} < {1,2} < {9,10}.
  EXPECT_EQ(Clefs(m, true, false), (std::vector<int32_t>{5, 8, 7}));
  EXPECT_EQ(Clefs(avant, true, false), (std::vector<int32_t>{7, 5, 8}));
}

} // namespace
} // namespace kol

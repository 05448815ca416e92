#include "core/xi/MergeSort.h"
#include "core/object/Exception.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include <vector>

using namespace kol;

namespace {

struct TypeElement {
  uint32_t Cle;
  uint32_t Origine;
  bool operator==(const TypeElement&) const = default;
};

int ComparerCles(const TypeElement& a, const TypeElement& b)
{
  return a.Cle < b.Cle ? -1 : a.Cle > b.Cle ? 1 : 0;
}

enum class Forme { Aleatoire, PeuDeCles, Trie, Inverse, Runs, DentsDeScie };

std::vector<TypeElement> Generer(Forme forme, int n, std::mt19937& alea)
{
  std::vector<TypeElement> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    uint32_t cle = 0;
    switch (forme) {
    case Forme::Aleatoire: cle = alea(); break;
    case Forme::PeuDeCles: cle = alea() % 4; break;
    case Forme::Trie: cle = uint32_t(i / 3); break;
    case Forme::Inverse: cle = uint32_t(n - i); break;
    case Forme::Runs: cle = uint32_t(i % 97) + uint32_t(alea() % 2) * 1000; break;
    case Forme::DentsDeScie: cle = uint32_t((i / 50) % 2 ? 50 - i % 50 : i % 50); break;
    }
    v[size_t(i)] = {cle, uint32_t(i)};
  }
  return v;
}

} // namespace

TEST(MergeSort, StableCommeLaReference)
{
  std::mt19937 alea(42);
  for (Forme forme : {Forme::Aleatoire, Forme::PeuDeCles, Forme::Trie, Forme::Inverse, Forme::Runs, Forme::DentsDeScie})
    for (int n : {0, 1, 2, 3, 31, 32, 33, 64, 65, 257, 1000, 5000, 70000}) {
      auto v = Generer(forme, n, alea);
      auto attendu = v;
      std::stable_sort(attendu.begin(), attendu.end(),
                       [](const TypeElement& a, const TypeElement& b) { return a.Cle < b.Cle; });
      TMergeSort<TypeElement>::Sort(v, ComparerCles);
      ASSERT_EQ(v, attendu) << "forme " << int(forme) << " n " << n;
    }
}

TEST(MergeSort, TriDUnePlageSeulement)
{
  std::mt19937 alea(7);
  auto v = Generer(Forme::PeuDeCles, 300, alea);
  const auto avant = v;
  TMergeSort<TypeElement>::SortRange(v, ComparerCles, 40, 260);
  auto attendu = avant;
  std::stable_sort(attendu.begin() + 40, attendu.begin() + 260,
                   [](const TypeElement& a, const TypeElement& b) { return a.Cle < b.Cle; });
  EXPECT_EQ(v, attendu);
  // numbers, as the tables sort them, with a comparison that is not a plain function
  std::vector<uint32_t> numeros{5, 3, 9, 1, 3};
  TMergeSort<uint32_t>::Sort(numeros, [](uint32_t a, uint32_t b) { return a < b ? 1 : a > b ? -1 : 0; });
  EXPECT_EQ(numeros, (std::vector<uint32_t>{9, 5, 3, 3, 1}));
}

TEST(MergeSort, PlagesRefusees)
{
  std::vector<uint32_t> v(10);
  auto cmp = [](uint32_t, uint32_t) { return 0; };
  struct Cas {
    int32_t Debut, Fin;
    const char* Message;
  };
  for (const Cas& c :
       {Cas{5, 4, "fromIndex > toIndex"}, Cas{-1, 3, "fromIndex < 0"}, Cas{0, 11, "toIndex > arrayLen"}}) {
    try {
      TMergeSort<uint32_t>::SortRange(v, cmp, c.Debut, c.Fin);
      ADD_FAILURE() << c.Message;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message().toStdString(), c.Message);
    }
  }
  EXPECT_NO_THROW(TMergeSort<uint32_t>::SortRange(v, cmp, 10, 10));
}

TEST(MergeSort, ComparaisonIncoherente)
{
  // a comparison that answers at random may be detected, but never makes the sort leave the array
  int detectees = 0;
  for (uint32_t graine = 0; graine < 300; ++graine) {
    std::mt19937 alea(graine);
    auto v = Generer(Forme::Aleatoire, 2000, alea);
    try {
      TMergeSort<TypeElement>::Sort(v, [&](const TypeElement&, const TypeElement&) { return int(alea() % 3) - 1; });
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message().toStdString(), "Comparison method violates its general contract!");
      ++detectees;
    }
  }
  EXPECT_GT(detectees, 0);
}

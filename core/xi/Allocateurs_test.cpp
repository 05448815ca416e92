#include "core/xi/Allocateurs.h"
#include "core/object/Exception.h"
#include <gtest/gtest.h>
#include <QString>
#include <cstring>
#include <map>
#include <random>
#include <set>

using namespace kol;

namespace {

// An object with a managed field that counts its lives.
struct TypeVivant {
  static inline int Vivants = 0;
  QString Nom;
  int32_t Valeur;
  TypeVivant() : Nom(u"x"_qs), Valeur(0) { ++Vivants; }
  ~TypeVivant() { --Vivants; }
};

struct alignas(32) TypeAligne {
  double Valeurs[3];
};

struct TypePlat {
  int32_t A;
  int16_t B;
};

} // namespace

TEST(Allocateurs, DernierRenduPremierRepris)
{
  TAllocateurParBloc alloc(12, 2);
  void* a = alloc.Allouer();
  void* b = alloc.Allouer();
  void* c = alloc.Allouer(); // from a second block
  EXPECT_EQ(alloc.NbElemsAlloues(), 3u);
  alloc.Liberer(b);
  alloc.Liberer(c);
  EXPECT_EQ(alloc.NbElemsAlloues(), 1u);
  EXPECT_EQ(alloc.Allouer(), c);
  EXPECT_EQ(alloc.Allouer(), b);
  EXPECT_NE(alloc.Allouer(), a);
  alloc.Clear();
  EXPECT_EQ(alloc.NbElemsAlloues(), 0u);
  EXPECT_NE(alloc.Allouer(), nullptr);
}

TEST(Allocateurs, ElementsDisjointsSousUneMarcheAleatoire)
{
  // each live element holds its own pattern; an overlap or a stale reuse would spoil another's
  for (uint32_t taille : {1u, 4u, 13u, 40u}) {
    TAllocateurParBloc alloc(taille, 3);
    std::map<unsigned char*, unsigned char> vivants;
    std::mt19937 alea(taille);
    for (int i = 0; i < 4000; ++i) {
      if (vivants.empty() || alea() % 3) {
        auto* e = static_cast<unsigned char*>(alloc.Allouer());
        ASSERT_EQ(reinterpret_cast<uintptr_t>(e) % alignof(void*), 0u);
        ASSERT_FALSE(vivants.count(e));
        const auto motif = static_cast<unsigned char>(alea());
        std::memset(e, motif, taille);
        vivants[e] = motif;
      } else {
        auto it = std::next(vivants.begin(), long(alea() % vivants.size()));
        alloc.Liberer(it->first);
        vivants.erase(it);
      }
      if (i % 500 == 0) {
        for (auto& [e, motif] : vivants) {
          for (uint32_t k = 0; k < taille; ++k) ASSERT_EQ(e[k], motif);
        }
      }
    }
    EXPECT_EQ(alloc.NbElemsAlloues(), vivants.size());
  }
}

TEST(Allocateurs, AgrandirElementAvantLaPremiereAllocation)
{
  TAllocateurParBloc alloc(4, 2);
  EXPECT_EQ(alloc.AgrandirElement(8), 4u);
  EXPECT_EQ(alloc.TailleElement(), 12u);
  auto* a = static_cast<unsigned char*>(alloc.Allouer());
  auto* b = static_cast<unsigned char*>(alloc.Allouer());
  std::memset(a, 1, 12);
  std::memset(b, 2, 12);
  EXPECT_EQ(a[11], 1);
  EXPECT_THROW(alloc.AgrandirElement(4), Exception);
}

TEST(Allocateurs, ObjetsDetruitsUneSeuleFois)
{
  TypeVivant::Vivants = 0;
  {
    TAllocateurArticlesXi alloc(DescriptionObjetsAlloues<TypeVivant>(), 2);
    EXPECT_TRUE(alloc.DestructionNecessaire());
    std::vector<TypeVivant*> objets;
    for (int i = 0; i < 7; ++i) {
      auto* o = static_cast<TypeVivant*>(alloc.AllouerObjet());
      o->Nom = QString::number(i).repeated(20);
      o->Valeur = i;
      objets.push_back(o);
    }
    EXPECT_EQ(TypeVivant::Vivants, 7);
    alloc.DetruireObjet(objets[3]);
    alloc.DetruireObjet(objets[3]); // already given back: left alone
    EXPECT_EQ(TypeVivant::Vivants, 6);
    EXPECT_EQ(alloc.NbElemsAlloues(), 6u);
    // a reused element is a fresh instance
    auto* o = static_cast<TypeVivant*>(alloc.AllouerObjet());
    EXPECT_EQ(o, objets[3]);
    EXPECT_EQ(o->Nom, u"x"_qs);
    EXPECT_EQ(o->Valeur, 0);
    alloc.Clear(); // every live one, and only those
    EXPECT_EQ(TypeVivant::Vivants, 0);
    EXPECT_EQ(alloc.NbElemsAlloues(), 0u);
    for (int i = 0; i < 3; ++i) alloc.AllouerObjet();
    EXPECT_EQ(TypeVivant::Vivants, 3);
  }
  EXPECT_EQ(TypeVivant::Vivants, 0); // the allocator's end destroys the rest
}

TEST(Allocateurs, ObjetsPlatsEtAlignes)
{
  TAllocateurBackups plats(DescriptionObjetsAlloues<TypePlat>(), 1);
  EXPECT_FALSE(plats.DestructionNecessaire());
  auto* p = static_cast<TypePlat*>(plats.AllouerObjet());
  p->A = 5;
  p->B = 6;
  plats.DetruireObjet(p);
  p = static_cast<TypePlat*>(plats.AllouerObjet());
  EXPECT_EQ(p->A, 0); // zero-filled again
  EXPECT_EQ(p->B, 0);

  TAllocateurRawObjects alignes(DescriptionObjetsAlloues<TypeAligne>(), 3);
  for (int i = 0; i < 10; ++i) {
    auto* a = static_cast<TypeAligne*>(alignes.AllouerObjet());
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 32, 0u);
    a->Valeurs[2] = i;
  }
}

TEST(Allocateurs, TamponsDeTravail)
{
  TAllocateurBufferTmp tampons(100, 1);
  void* t1 = tampons.Allouer();
  void* t2 = tampons.Allouer();
  std::memset(t1, 0xAB, 100);
  std::memset(t2, 0xCD, 100);
  tampons.Liberer(t1);
  EXPECT_EQ(tampons.Allouer(), t1);
  EXPECT_EQ(static_cast<unsigned char*>(t2)[99], 0xCD);
}

// The 32-bit name of an element leads back to it, over blocks of growing sizes and reused elements; an address the
// allocator never handed out has none.
TEST(Allocateurs, PoigneeMeneALElement)
{
  TAllocateurParBloc alloc(40, 3);
  std::vector<void*> elements;
  for (int i = 0; i < 500; ++i) elements.push_back(alloc.Allouer());
  alloc.Liberer(elements[7]);
  elements[7] = alloc.Allouer();
  for (void* e : elements) {
    const uint32_t p = alloc.Poignee(e);
    ASSERT_NE(p, 0u);
    ASSERT_EQ(static_cast<void*>(alloc.ElementDePoignee(p)), e);
  }
  int ailleurs = 0;
  EXPECT_EQ(alloc.Poignee(&ailleurs), 0u);
}

#include "core/values/Associations.h"
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <vector>

using namespace kol;

namespace {

class TClasseA : public TObject {
  KOL_CLASSE(TClasseA, TObject)
};
class TClasseB : public TObject {
  KOL_CLASSE(TClasseB, TObject)
};
class TClasseC : public TObject {
  KOL_CLASSE(TClasseC, TObject)
};

// A cardinal-to-value association indexed by value whose values are "freed" into a journal.
class TAssociationTest : public TAssociationBase<uint32_t, uint32_t> {
public:
  TAssociationTest(bool indexee, bool liberees) : TAssociationBase(0, indexee, liberees) {}
  ~TAssociationTest() override { Vider(); }
  std::vector<uint32_t> Liberees;

protected:
  void LibererValeur(uint32_t& v) override
  {
    Liberees.push_back(v);
    v = 0;
  }
};

} // namespace

TEST(Associations, ClasseClasse)
{
  Possede<TAssociationClasseClasse> a(new TAssociationClasseClasse);
  EXPECT_EQ(a->ClassName(), QStringLiteral("TAssociationClasseClasse"));
  EXPECT_EQ(a->GetValeur(TClasseA::Classe()), TObject::Classe()); // the default stands for a missing key
  a->SetValeur(TClasseA::Classe(), TClasseB::Classe());
  a->SetValeur(TClasseC::Classe(), TClasseB::Classe());
  EXPECT_EQ(a->GetValeur(TClasseA::Classe()), TClasseB::Classe());
  EXPECT_EQ(a->NombreClefs(), 2);
  a->SetValeur(TClasseA::Classe(), TClasseC::Classe());
  EXPECT_EQ(a->GetValeur(TClasseA::Classe()), TClasseC::Classe());
  a->SetValeur(TClasseA::Classe(), TObject::Classe()); // the default value removes the key
  EXPECT_FALSE(a->Contient(TClasseA::Classe()));
  EXPECT_EQ(a->GetValeur(TClasseA::Classe()), TObject::Classe());
  EXPECT_EQ(a->NombreClefs(), 1);
  a->Vider();
  EXPECT_EQ(a->NombreClefs(), 0);
}

TEST(Associations, ObjetClasse)
{
  TObject o1, o2;
  TAssociationObjetClasse a;
  a.SetValeur(&o1, TClasseA::Classe());
  a.SetValeur(&o2, TClasseB::Classe());
  EXPECT_EQ(a.GetValeur(&o1), TClasseA::Classe());
  EXPECT_EQ(a.GetValeur(&o2), TClasseB::Classe());
  EXPECT_EQ(a.GetValeur(nullptr), TObject::Classe());
  TObject* clef = nullptr;
  TClasse valeur = nullptr;
  std::set<TObject*> vues;
  for (bool ok = a.PremierePaire(clef, valeur); ok; ok = a.PaireSuivante(clef, valeur)) vues.insert(clef);
  EXPECT_EQ(vues, (std::set<TObject*>{&o1, &o2}));
}

TEST(Associations, ParcoursEnOrdre)
{
  TAssociationTest a(true, false);
  a.SetValeur(30, 7);
  a.SetValeur(10, 5);
  a.SetValeur(20, 7);
  a.SetValeur(40, 5);
  a.SetValeur(50, 9);

  std::vector<uint32_t> clefs;
  uint32_t k = 0, v = 0;
  for (bool ok = a.PremiereClef(k); ok; ok = a.ClefSuivante(k)) clefs.push_back(k);
  EXPECT_EQ(clefs, (std::vector<uint32_t>{10, 20, 30, 40, 50}));
  EXPECT_EQ(a.Clef(2), 30u);

  // Each value once, even when several keys share it.
  std::vector<uint32_t> valeurs;
  for (bool ok = a.PremiereValeur(v); ok; ok = a.ValeurSuivante(v)) valeurs.push_back(v);
  EXPECT_EQ(valeurs, (std::vector<uint32_t>{5, 7, 9}));

  // Value order, then key order.
  std::vector<std::pair<uint32_t, uint32_t>> paires;
  EXPECT_FALSE(a.ParcourirParValeur(
      [&](const uint32_t& c, const uint32_t& x, void*) {
        paires.emplace_back(c, x);
        return false;
      },
      nullptr));
  EXPECT_EQ(paires, (std::vector<std::pair<uint32_t, uint32_t>>{{10, 5}, {40, 5}, {20, 7}, {30, 7}, {50, 9}}));
  uint32_t trouvee = 0;
  EXPECT_TRUE(a.ParcourirParValeur(
      [](const uint32_t& c, const uint32_t& x, void* d) {
        if (x != 7) return false;
        *static_cast<uint32_t*>(d) = c;
        return true;
      },
      &trouvee));
  EXPECT_EQ(trouvee, 20u);

  // A changed value moves in the value index.
  a.SetValeur(10, 8);
  paires.clear();
  a.ParcourirParValeur(
      [&](const uint32_t& c, const uint32_t& x, void*) {
        paires.emplace_back(c, x);
        return false;
      },
      nullptr);
  EXPECT_EQ(paires, (std::vector<std::pair<uint32_t, uint32_t>>{{40, 5}, {20, 7}, {30, 7}, {10, 8}, {50, 9}}));

  TAssociationTest vide(false, false);
  EXPECT_FALSE(vide.PremiereClef(k));
  EXPECT_FALSE(vide.PremiereValeur(v));
}

TEST(Associations, LiberationDesValeurs)
{
  {
    TAssociationTest a(true, true);
    a.SetValeur(1, 100);
    a.SetValeur(2, 100);
    a.SetValeur(3, 200);
    a.SetValeur(1, 0); // value still held by key 2: not released
    EXPECT_TRUE(a.Liberees.empty());
    a.SetValeur(3, 0);
    EXPECT_EQ(a.Liberees, (std::vector<uint32_t>{200}));
    a.SetValeur(4, 300);
    a.SetValeur(5, 300);
    a.SetValeur(2, 400); // a changed value is not released
    EXPECT_EQ(a.Liberees, (std::vector<uint32_t>{200}));
    a.Vider(); // a value shared by several keys is released once
    EXPECT_EQ(a.Liberees, (std::vector<uint32_t>{200, 300, 400}));
    a.SetValeur(6, 600);
    a.Liberees.clear();
  }
  TAssociationTest b(false, true);
  b.SetValeur(1, 100);
  b.SetValeur(2, 200);
  b.SetValeur(1, 0);
  EXPECT_EQ(b.Liberees, (std::vector<uint32_t>{100}));
  b.Vider();
  EXPECT_EQ(b.Liberees, (std::vector<uint32_t>{100, 200}));
}

TEST(Associations, ConformeAStdMapSurOperationsAleatoires)
{
  std::mt19937 alea(1164);
  for (bool indexee : {false, true}) {
    TAssociationTest a(indexee, false);
    std::map<uint32_t, uint32_t> reference;
    for (int pas = 0; pas < 3000; ++pas) {
      const uint32_t k = alea() % 64, v = alea() % 6; // 0 is the default
      a.SetValeur(k, v);
      if (v == 0)
        reference.erase(k);
      else
        reference[k] = v;
      ASSERT_EQ(a.NombreClefs(), int32_t(reference.size()));
      ASSERT_EQ(a.GetValeur(k), v);
      uint32_t c = 0, x = 0;
      auto it = reference.begin();
      for (bool ok = a.PremierePaire(c, x); ok; ok = a.PaireSuivante(c, x), ++it) {
        ASSERT_NE(it, reference.end());
        ASSERT_EQ(c, it->first);
        ASSERT_EQ(x, it->second);
      }
      ASSERT_EQ(it, reference.end());
      if (indexee) {
        std::vector<std::pair<uint32_t, uint32_t>> attendu, obtenu;
        for (auto [c2, x2] : reference) attendu.emplace_back(x2, c2);
        std::sort(attendu.begin(), attendu.end());
        a.ParcourirParValeur(
            [&](const uint32_t& c2, const uint32_t& x2, void*) {
              obtenu.emplace_back(x2, c2);
              return false;
            },
            nullptr);
        ASSERT_EQ(obtenu, attendu);
      }
    }
  }
}

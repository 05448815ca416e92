#include "data/values/AssociationCardinalObjet.h"
#include "core/object/Exception.h"
#include "core/testing/Essais.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

using namespace kol;

namespace {

// An object that counts its destructions.
class TSonde : public TObject {
public:
  explicit TSonde(int* liberations) : FLiberations(liberations) {}
  ~TSonde() override { ++*FLiberations; }

private:
  int* FLiberations;
};

using TCouples = std::vector<std::pair<uint32_t, TObject*>>;

TCouples Couples(TAssociationCardinalObjet_BASE& a)
{
  TCouples r;
  uint32_t cle;
  TObject* objet;
  for (bool encore = a.PremiereAssociation(cle, objet); encore; encore = a.AssociationSuivante(cle, objet))
    r.emplace_back(cle, objet);
  return r;
}

std::vector<uint32_t> Cles(TAssociationCardinalObjet_BASE& a)
{
  std::vector<uint32_t> r;
  uint32_t cle;
  for (bool encore = a.PremiereCle(cle); encore; encore = a.CleSuivante(cle)) r.push_back(cle);
  return r;
}

std::vector<TObject*> Objets(TAssociationCardinalObjet_BASE& a)
{
  std::vector<TObject*> r;
  TObject* objet;
  for (bool encore = a.PremierObjet(objet); encore; encore = a.ObjetSuivant(objet)) r.push_back(objet);
  return r;
}

std::vector<TObject*> ObjetsDeLaCle(TAssociationCardinalObjet_BASE& a, uint32_t cle)
{
  std::vector<TObject*> r;
  TObject* objet;
  for (bool encore = a.PremierObjetDeLaCle(cle, objet); encore; encore = a.ObjetSuivantDeLaCle(cle, objet))
    r.push_back(objet);
  return r;
}

// Objects whose addresses ascend with their index, not owned by the tests' associations.
struct TObjets {
  TObjets()
  {
    for (auto& o : Stock) o = std::make_unique<TObject>();
    std::sort(std::begin(Stock), std::end(Stock));
  }
  TObject* operator[](int i) const { return Stock[i].get(); }
  std::unique_ptr<TObject> Stock[8];
};

} // namespace

TEST(AssociationCardinalObjet, ClesUniques)
{
  TObjets o;
  TAssociationCardinalObjet a(false, true);
  a.Associer(5, o[1]);
  a.Associer(0xFFFFFFFFu, o[2]);
  a.Associer(1, o[0]);
  a.Associer(5, o[3]);
  EXPECT_EQ(Couples(a), (TCouples{{1, o[0]}, {5, o[3]}, {0xFFFFFFFFu, o[2]}}));
  EXPECT_EQ(a.Objet(5), o[3]);
  EXPECT_EQ(a.Objet(6), nullptr);
  EXPECT_EQ(a.NombreCles(), 3);

  uint32_t cle = 0;
  EXPECT_TRUE(a.CleDeLObjet(o[2], cle));
  EXPECT_EQ(cle, 0xFFFFFFFFu);
  EXPECT_FALSE(a.CleDeLObjet(o[1], cle)); // replaced: gone from the object order too
  EXPECT_EQ(Objets(a), (std::vector<TObject*>{o[0], o[2], o[3]}));

  a.Associer(1, nullptr);
  a.Associer(7, nullptr); // absent: nothing
  EXPECT_EQ(Cles(a), (std::vector<uint32_t>{5, 0xFFFFFFFFu}));
  EXPECT_EQ(ObjetsDeLaCle(a, 5), std::vector<TObject*>{o[3]});
  EXPECT_TRUE(ObjetsDeLaCle(a, 1).empty());

  // A second object under a held key would break the uniqueness.
  EXPECT_EQ(essai::ClasseEtMessage([&] { a.AjouterOuRetirer(5, o[4], true); }), "EListError|Doublons non autorisés");
  a.AjouterOuRetirer(5, o[3], false);
  EXPECT_EQ(a.Objet(5), nullptr);

  // Without the object order, object walks find nothing.
  TAssociationCardinalObjet sansOrdre(false, false);
  sansOrdre.Associer(3, o[0]);
  TObject* objet;
  EXPECT_FALSE(sansOrdre.PremierObjet(objet));
  EXPECT_FALSE(sansOrdre.CleDeLObjet(o[0], cle));
}

TEST(AssociationCardinalObjet, PlusieursObjetsParCle)
{
  TObjets o;
  TMultiAssociationCardinalObjet a(false, true);
  a.AjouterOuRetirer(2, o[0], true);
  a.AjouterOuRetirer(1, o[1], true);
  a.AjouterOuRetirer(1, o[0], true);
  a.AjouterOuRetirer(1, o[0], true); // already there
  EXPECT_EQ(Couples(a), (TCouples{{1, o[0]}, {1, o[1]}, {2, o[0]}}));
  EXPECT_EQ(a.NombreCles(), 2);
  EXPECT_EQ(Cles(a), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(ObjetsDeLaCle(a, 1), (std::vector<TObject*>{o[0], o[1]}));
  EXPECT_EQ(Objets(a), (std::vector<TObject*>{o[0], o[1]}));
  EXPECT_EQ(a.Objet(1), o[0]);

  // The first couple of a key is the one its object replaces.
  a.Associer(2, o[5]);
  EXPECT_EQ(Couples(a), (TCouples{{1, o[0]}, {1, o[1]}, {2, o[5]}}));

  a.AjouterOuRetirer(1, o[1], false);
  EXPECT_EQ(a.SupprimerCle(1), 1);
  EXPECT_EQ(a.SupprimerCle(1), 0);
  a.AjouterOuRetirer(3, o[2], true);
  a.AjouterOuRetirer(3, o[3], true);
  a.AjouterOuRetirer(3, nullptr, true); // the null object removes the key
  EXPECT_EQ(Couples(a), (TCouples{{2, o[5]}}));

  // PourChaque stops at the first True.
  a.AjouterOuRetirer(4, o[6], true);
  std::vector<uint32_t> vus;
  EXPECT_TRUE(a.PourChaque(
      &vus,
      [&](TObject* objet, uint32_t cle, TObject* associe, void* p) {
        EXPECT_EQ(objet, o[7]);
        EXPECT_NE(associe, nullptr);
        static_cast<std::vector<uint32_t>*>(p)->push_back(cle);
        return cle == 2;
      },
      o[7]));
  EXPECT_EQ(vus, std::vector<uint32_t>{2});
  EXPECT_FALSE(a.PourChaque(
      nullptr, [](TObject*, uint32_t, TObject*, void*) { return false; }, nullptr));
}

TEST(AssociationCardinalObjet, ObjetsPossedes)
{
  int liberations = 0;
  {
    TAssociationCardinalObjet a(true, false);
    auto* premier = new TSonde(&liberations);
    a.Associer(5, premier);
    a.Associer(5, new TSonde(&liberations));
    EXPECT_EQ(liberations, 0); // the replaced object stays with the caller
    delete premier;
    liberations = 0;
    a.Associer(5, nullptr); // frees the key's object
    EXPECT_EQ(liberations, 1);
    EXPECT_EQ(a.NombreCouples(), 0);

    // One object under two keys, without the object order: still freed once, with its last couple.
    auto* partage = new TSonde(&liberations);
    a.Associer(1, partage);
    a.Associer(2, partage);
    a.Associer(1, nullptr);
    EXPECT_EQ(liberations, 1);
    a.Associer(3, new TSonde(&liberations));
  }
  EXPECT_EQ(liberations, 3);

  liberations = 0;
  {
    TMultiAssociationCardinalObjet a(true, true);
    auto* partage = new TSonde(&liberations);
    a.AjouterOuRetirer(1, partage, true);
    a.AjouterOuRetirer(2, partage, true);
    a.AjouterOuRetirer(1, new TSonde(&liberations), true);
    a.AjouterOuRetirer(1, partage, false);
    EXPECT_EQ(liberations, 0);
    a.AjouterOuRetirer(1, partage, true);
    a.Vider(); // each object once
    EXPECT_EQ(liberations, 2);
    EXPECT_EQ(a.NombreCouples(), 0);
    a.AjouterOuRetirer(7, new TSonde(&liberations), true);
    EXPECT_EQ(a.SupprimerCle(7), 1);
    EXPECT_EQ(liberations, 3);
  }
  EXPECT_EQ(liberations, 3);
}

TEST(AssociationCardinalObjet, Fusion)
{
  TObjets o;
  TAssociationCardinalObjet a(false, false), b(false, false);
  a.Associer(3, o[0]);
  a.Associer(5, o[1]);
  b.Associer(1, o[2]);
  b.Associer(3, o[0]); // the same couple: taken as it is
  b.Associer(5, o[3]); // conflict
  b.Associer(9, o[4]);
  EXPECT_FALSE(a.Fusionner(b));
  EXPECT_EQ(Couples(a), (TCouples{{1, o[2]}, {3, o[0]}, {5, o[1]}}));
  b.Associer(5, o[1]);
  EXPECT_TRUE(a.Fusionner(b));
  EXPECT_EQ(Couples(a), (TCouples{{1, o[2]}, {3, o[0]}, {5, o[1]}, {9, o[4]}}));

  TMultiAssociationCardinalObjet m(false, false), n(false, true);
  m.AjouterOuRetirer(1, o[0], true);
  n.AjouterOuRetirer(1, o[1], true);
  n.AjouterOuRetirer(1, o[0], true);
  EXPECT_TRUE(m.Fusionner(n));
  EXPECT_EQ(Couples(m), (TCouples{{1, o[0]}, {1, o[1]}}));

  // Two owners of the same objects would free them twice.
  int liberations = 0;
  TAssociationCardinalObjet p(true, false), q(true, false);
  q.Associer(1, new TSonde(&liberations));
  EXPECT_EQ(essai::ClasseEtMessage([&] { p.Fusionner(q); }),
            "EListError|Fusion impossible : les deux associations possèdent leurs objets");
  EXPECT_EQ(p.NombreCouples(), 0);
  EXPECT_TRUE(p.Fusionner(p));
}

// Random changes against a set of couples; the orders and the walks must agree with it at every step.
TEST(AssociationCardinalObjet, AccordAvecUnEnsembleDeCouples)
{
  TObjets o;
  std::mt19937 alea(17);
  for (bool uniques : {true, false}) {
    std::unique_ptr<TAssociationCardinalObjet_BASE> a;
    if (uniques)
      a = std::make_unique<TAssociationCardinalObjet>(false, true);
    else
      a = std::make_unique<TMultiAssociationCardinalObjet>(false, true);
    std::set<std::pair<uint32_t, TObject*>> reference;
    for (int pas = 0; pas < 3000; ++pas) {
      const uint32_t cle = alea() % 12;
      TObject* objet = o[int(alea() % 8)];
      switch (alea() % 4) {
      case 0:
        if (uniques) {
          a->Associer(cle, objet);
          std::erase_if(reference, [&](const auto& c) { return c.first == cle; });
          reference.emplace(cle, objet);
        } else {
          a->AjouterOuRetirer(cle, objet, true);
          reference.emplace(cle, objet);
        }
        break;
      case 1:
        a->AjouterOuRetirer(cle, objet, false);
        reference.erase({cle, objet});
        break;
      case 2: {
        const auto n = std::erase_if(reference, [&](const auto& c) { return c.first == cle; });
        ASSERT_EQ(a->SupprimerCle(cle), int32_t(n));
        break;
      }
      default: {
        TObject* attendu = nullptr;
        for (const auto& c : reference)
          if (c.first == cle) {
            attendu = c.second;
            break;
          }
        ASSERT_EQ(a->Objet(cle), attendu);
      }
      }
      ASSERT_EQ(Couples(*a), TCouples(reference.begin(), reference.end()));
      std::set<TObject*> distincts;
      for (const auto& c : reference) distincts.insert(c.second);
      ASSERT_EQ(Objets(*a), std::vector<TObject*>(distincts.begin(), distincts.end()));
      for (TObject* x : distincts) {
        uint32_t c = 0;
        ASSERT_TRUE(a->CleDeLObjet(x, c));
        ASSERT_EQ(
            c, std::find_if(reference.begin(), reference.end(), [&](const auto& p) { return p.second == x; })->first);
      }
    }
  }
}

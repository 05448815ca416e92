#include "core/values/EnsembleCardinal.h"
#include "core/object/Exception.h"
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <vector>

using namespace kol;

namespace {

std::vector<uint32_t> Valeurs(const detail::TBaseCardinaux& v)
{
  return std::vector<uint32_t>(v.begin(), v.end());
}

void AttendreErreurEtendue(const std::function<void()>& f)
{
  try {
    f();
    ADD_FAILURE() << "ERangeError attendue";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Erreur de vérification d'étendue"));
  }
}

} // namespace

TEST(EnsembleCardinal, AjoutTrieSansDoublon)
{
  TypeEnsembleCardinal e;
  EXPECT_TRUE(e.Ajouter(5));
  EXPECT_TRUE(e.Ajouter(3));
  EXPECT_TRUE(e.Ajouter(9));
  EXPECT_FALSE(e.Ajouter(3));
  EXPECT_FALSE(e.Ajouter(9)); // the current last value
  EXPECT_EQ(Valeurs(e), (std::vector<uint32_t>{3, 5, 9}));
  EXPECT_TRUE(e.Ajouter(4294967295u));
  EXPECT_TRUE(e.Ajouter(0));
  EXPECT_EQ(e.GetElement(-1), 4294967295u);
  EXPECT_EQ(e.GetElement(0), 0u);

  int32_t i = -1;
  EXPECT_TRUE(e.Chercher(5, i));
  EXPECT_EQ(i, 2);
  EXPECT_FALSE(e.Chercher(6, i));
  EXPECT_EQ(i, 3);
  EXPECT_FALSE(e.Chercher(2, i, 2)); // search from a given lower bound
  EXPECT_EQ(i, 2);
}

TEST(EnsembleCardinal, IndicesHorsBornes)
{
  TypeEnsembleCardinal e{1, 2, 3};
  AttendreErreurEtendue([&] { e.GetElement(3); });
  AttendreErreurEtendue([&] { e.GetElement(-4); });
  AttendreErreurEtendue([&] { e.Supprimer(3); });
  EXPECT_EQ(e.Supprimer(-1), 3u);
  TypeEnsembleCardinal vide;
  AttendreErreurEtendue([&] { vide.GetElement(0); });
}

TEST(EnsembleCardinal, CopieSurEcriture)
{
  TypeEnsembleCardinal a{1, 2, 3};
  TypeEnsembleCardinal b = a;
  EXPECT_TRUE(b.Ajouter(4));
  EXPECT_TRUE(b.Retirer(1));
  EXPECT_EQ(Valeurs(a), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(Valeurs(b), (std::vector<uint32_t>{2, 3, 4}));

  // A copy that shares spare storage must not see values added by the other side.
  TypeEnsembleCardinal c = a;
  c.Vider();
  c.Ajouter(7);
  EXPECT_EQ(Valeurs(a), (std::vector<uint32_t>{1, 2, 3}));

  TypeEnsembleCardinal d = a;
  d.Intersection(TypeEnsembleCardinal{2});
  TypeEnsembleCardinal f = a;
  f.Difference(TypeEnsembleCardinal{2});
  EXPECT_EQ(Valeurs(a), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(Valeurs(d), (std::vector<uint32_t>{2}));
  EXPECT_EQ(Valeurs(f), (std::vector<uint32_t>{1, 3}));

  // An iterator walks the values as they were when it was made.
  auto it = a.IterateurFwd();
  a.Ajouter(10);
  a.Retirer(1);
  std::vector<uint32_t> vus;
  while (it.ExisteSuivant()) vus.push_back(it.Suivant());
  EXPECT_EQ(vus, (std::vector<uint32_t>{1, 2, 3}));

  // The trimmed storage is handed over shared; changing the set afterwards leaves it as it was.
  TCardinalDynArray t = a.Tableau();
  a.Ajouter(11);
  EXPECT_EQ(std::vector<uint32_t>(t.begin(), t.end()), (std::vector<uint32_t>{2, 3, 10}));
  TCardinalDynArray u = a.VersTableau();
  EXPECT_EQ(u.Length(), 4);
}

// The intersection reserves the larger count, whichever side holds it, so that the result grows in place.
TEST(EnsembleCardinal, IntersectionReserveLePlusGrandNombre)
{
  const TypeEnsembleCardinal grand{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, petit{5, 11};
  for (const auto& [a, b] : {std::pair{&grand, &petit}, std::pair{&petit, &grand}}) {
    const TypeEnsembleCardinal r = *a * *b;
    EXPECT_EQ(Valeurs(r), (std::vector<uint32_t>{5}));
    EXPECT_EQ(r.Capacite(), 10);
  }
}

TEST(EnsembleCardinal, OperationsEnsemblistes)
{
  TypeEnsembleCardinal a{1, 3, 5}, b{2, 3, 6};
  EXPECT_EQ(Valeurs(a + b), (std::vector<uint32_t>{1, 2, 3, 5, 6}));
  EXPECT_EQ(Valeurs(a - b), (std::vector<uint32_t>{1, 5}));
  EXPECT_EQ(Valeurs(a * b), (std::vector<uint32_t>{3}));
  TypeEnsembleCardinal u = a;
  EXPECT_EQ(u.Union(b), 2);
  EXPECT_EQ(Valeurs(u), (std::vector<uint32_t>{1, 2, 3, 5, 6}));
  EXPECT_EQ(u.Difference(a), 3);
  EXPECT_EQ(Valeurs(u), (std::vector<uint32_t>{2, 6}));
  EXPECT_EQ(u.Union(u), 0);
  EXPECT_EQ(u.Difference(u), 2);
  EXPECT_TRUE(u.EstVide());

  TypeEnsembleCardinal c{1, 2};
  EXPECT_EQ(c.UnionTableau({9, 7, 7, 8}), 3); // appended past the last value
  EXPECT_EQ(Valeurs(c), (std::vector<uint32_t>{1, 2, 7, 8, 9}));
  EXPECT_EQ(c.RetirerTableau({8, 2, 100}), 2);
  c.IntersectionTableau({9, 1, 4});
  EXPECT_TRUE(c.EgalTableau({1, 9}));
  EXPECT_FALSE(c.EgalTableau({9, 1}));
  EXPECT_FALSE(c.EgalTableau({1}));

  EXPECT_TRUE(a.ContientUnDe(b));
  EXPECT_FALSE(a.ContientUnDe(TypeEnsembleCardinal{2, 4, 6}));
  EXPECT_FALSE(a.ContientUnDe(TypeEnsembleCardinal{}));
  EXPECT_TRUE((TypeEnsembleCardinal{3, 5}).EstInclusDans(a));
  EXPECT_FALSE((TypeEnsembleCardinal{3, 4}).EstInclusDans(a));
  EXPECT_FALSE(a.EstInclusDans(TypeEnsembleCardinal{1, 3}));
  EXPECT_TRUE(TypeEnsembleCardinal{}.EstInclusDans(a));
}

TEST(EnsembleCardinal, Comparaison)
{
  struct Cas {
    TypeEnsembleCardinal a, b;
    int32_t attendu;
  };
  const Cas cas[] = {
      {{1, 2}, {1, 2, 3}, -1},  {{1, 4}, {1, 3}, 1}, {{1, 3}, {1, 4}, -1}, {{1, 2, 3, 4}, {9}, 3},
      {{0}, {4294967295u}, -1}, {{}, {}, 0},         {{7, 8}, {7, 8}, 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TypeEnsembleCardinal::Comparer(c.a, c.b), c.attendu);
    EXPECT_EQ(c.a == c.b, c.attendu == 0);
  }
}

TEST(EnsembleCardinal, ConformeAStdSetSurOperationsAleatoires)
{
  std::mt19937 alea(20240611);
  TypeEnsembleCardinal e;
  std::set<uint32_t> reference;
  std::vector<TypeEnsembleCardinal> copies; // old values kept alive share storage and must never change
  std::vector<std::set<uint32_t>> copiesReference;
  auto tirer = [&](uint32_t max) { return std::uniform_int_distribution<uint32_t>(0, max)(alea); };
  auto ensembleAuHasard = [&](TypeEnsembleCardinal& x, std::set<uint32_t>& r) {
    const uint32_t n = tirer(20);
    for (uint32_t k = 0; k < n; ++k) {
      const uint32_t v = tirer(300);
      x.Ajouter(v);
      r.insert(v);
    }
  };
  for (int pas = 0; pas < 4000; ++pas) {
    const uint32_t v = tirer(4) == 0 ? tirer(UINT32_MAX) : tirer(300);
    switch (tirer(9)) {
    case 0:
    case 1: EXPECT_EQ(e.Ajouter(v), reference.insert(v).second); break;
    case 2: EXPECT_EQ(e.Retirer(v), reference.erase(v) == 1); break;
    case 3:
      if (!reference.empty()) {
        const int32_t i = int32_t(tirer(uint32_t(reference.size() - 1)));
        const uint32_t x = e.Supprimer(i);
        EXPECT_EQ(x, *std::next(reference.begin(), i));
        reference.erase(x);
      }
      break;
    case 4: {
      TypeEnsembleCardinal o;
      std::set<uint32_t> r;
      ensembleAuHasard(o, r);
      const size_t avant = reference.size();
      reference.insert(r.begin(), r.end());
      EXPECT_EQ(e.Union(o), int32_t(reference.size() - avant));
      break;
    }
    case 5: {
      TypeEnsembleCardinal o;
      std::set<uint32_t> r;
      ensembleAuHasard(o, r);
      size_t retires = 0;
      for (uint32_t x : r) retires += reference.erase(x);
      EXPECT_EQ(e.Difference(o), int32_t(retires));
      break;
    }
    case 6: {
      TypeEnsembleCardinal o;
      std::set<uint32_t> r;
      ensembleAuHasard(o, r);
      bool inclus = std::includes(r.begin(), r.end(), reference.begin(), reference.end());
      EXPECT_EQ(e.EstInclusDans(o), inclus);
      bool commun = std::any_of(r.begin(), r.end(), [&](uint32_t x) { return reference.count(x) != 0; });
      EXPECT_EQ(e.ContientUnDe(o), commun);
      if (tirer(3) == 0) {
        std::set<uint32_t> inter;
        std::set_intersection(reference.begin(), reference.end(), r.begin(), r.end(),
                              std::inserter(inter, inter.end()));
        e.Intersection(o);
        reference = inter;
      }
      break;
    }
    case 7:
      copies.push_back(e);
      copiesReference.push_back(reference);
      break;
    case 8:
      EXPECT_EQ(e.Contient(v), reference.count(v) == 1);
      if (tirer(50) == 0) {
        e.Vider();
        reference.clear();
      }
      break;
    default: break;
    }
    ASSERT_EQ(Valeurs(e), std::vector<uint32_t>(reference.begin(), reference.end())) << "pas " << pas;
  }
  for (size_t k = 0; k < copies.size(); ++k)
    ASSERT_EQ(Valeurs(copies[k]), std::vector<uint32_t>(copiesReference[k].begin(), copiesReference[k].end()));
}

TEST(ListeCardinal, AjoutsRecherchesEtRetraits)
{
  TypeListeCardinal l{4, 8, 15, 16};
  EXPECT_EQ(l.Ajouter(8), 4);
  EXPECT_EQ(l.IndiceDe(8), 1);
  EXPECT_EQ(l.IndiceDe(8, 2), 4);
  EXPECT_EQ(l.IndiceDe(8, -1), 4);
  EXPECT_EQ(l.IndiceDeArriere(8), 4);
  EXPECT_EQ(l.IndiceDeArriere(8, 4), 1);
  EXPECT_EQ(l.IndiceDeArriere(8, -1), 1);
  EXPECT_EQ(TypeListeCardinal({1, 2, 3, 4}).IndiceDe(99), -5);
  EXPECT_EQ(TypeListeCardinal({1, 2, 3, 4}).IndiceDeArriere(99), -5);
  EXPECT_TRUE(l.Contient(15));
  EXPECT_FALSE(l.Contient(23));

  TypeListeCardinal r{7, 2, 7};
  EXPECT_EQ(r.Retirer(7, true), 2);
  EXPECT_EQ(Valeurs(r), (std::vector<uint32_t>{7, 2}));
  EXPECT_EQ(r.Retirer(7), 0);
  EXPECT_LT(r.Retirer(7), 0);
  EXPECT_EQ(Valeurs(r), (std::vector<uint32_t>{2}));

  TypeListeCardinal m{1, 5, 1, 1, 3, 1};
  EXPECT_EQ(m.RetirerValeur(1), 4);
  EXPECT_EQ(Valeurs(m), (std::vector<uint32_t>{5, 3}));
  EXPECT_EQ(m.RetirerValeur(1), 0);
  m.RetirerTableau({3, 9});
  EXPECT_EQ(Valeurs(m), (std::vector<uint32_t>{5}));
}

TEST(ListeCardinal, InsertionDeplacementEtIndices)
{
  TypeListeCardinal l{10, 20, 30, 40};
  l.Inserer(1, 15);
  l.Inserer(5, 50); // at the count: appended
  l.Inserer(-1, 45);
  EXPECT_EQ(Valeurs(l), (std::vector<uint32_t>{10, 15, 20, 30, 40, 45, 50}));
  EXPECT_EQ(l.Supprimer(-2), 45u);
  l.Deplacer(0, 3);
  EXPECT_EQ(Valeurs(l), (std::vector<uint32_t>{15, 20, 30, 10, 40, 50}));
  l.Deplacer(4, 1);
  EXPECT_EQ(Valeurs(l), (std::vector<uint32_t>{15, 40, 20, 30, 10, 50}));
  l.SetElement(-1, 99);
  EXPECT_EQ(l.GetElement(-1), 99u);
  AttendreErreurEtendue([&] { l.GetElement(l.Count()); });
  AttendreErreurEtendue([&] { l.SetElement(6, 1); });
  AttendreErreurEtendue([&] { l.Inserer(7, 1); });
  AttendreErreurEtendue([&] { l.Supprimer(6); });
  AttendreErreurEtendue([&] { l.Deplacer(0, 6); });
  EXPECT_EQ(l.Count(), 6);

  TypeListeCardinal c{1, 2, 3, 4, 5};
  c.SetCapacite(2);
  EXPECT_EQ(Valeurs(c), (std::vector<uint32_t>{1, 2}));
  c.Ajouter(6);
  EXPECT_EQ(Valeurs(c), (std::vector<uint32_t>{1, 2, 6}));
}

TEST(ListeCardinal, AffectationsEtCopies)
{
  TypeListeCardinal l{3, 1};
  l.AjouterAbsents({5, 1, 4, 4, 3, 2});
  // Absent values in ascending order; a repeated absent value is appended each time.
  EXPECT_EQ(Valeurs(l), (std::vector<uint32_t>{3, 1, 2, 4, 4, 5}));

  TypeListeCardinal a{1, 2};
  a.AjouterListe(a);
  EXPECT_EQ(Valeurs(a), (std::vector<uint32_t>{1, 2, 1, 2}));
  TypeListeCardinal b;
  b.Copier(a);
  b.SetElement(0, 9);
  EXPECT_EQ(a.GetElement(0), 1u);
  EXPECT_FALSE(a == b);
  b.SetElement(0, 1);
  EXPECT_TRUE(a == b);

  TCardinalDynArray t({4, 5, 6});
  TypeListeCardinal d;
  d.AffecterTableauDynamique(t);
  d.SetElement(0, 0);
  EXPECT_EQ(t[0], 4u);
  EXPECT_EQ(Valeurs(d), (std::vector<uint32_t>{0, 5, 6}));
  d.AffecterTableau({8});
  EXPECT_EQ(Valeurs(d), (std::vector<uint32_t>{8}));

  TypeListeCardinal e{1, 2, 3};
  auto fwd = e.IterateurFwd();
  auto rev = e.IterateurRev();
  e.Supprimer(0);
  std::vector<uint32_t> avant, arriere;
  while (fwd.ExisteSuivant()) avant.push_back(fwd.Suivant());
  while (rev.ExistePrecedent()) arriere.push_back(rev.Courant());
  EXPECT_EQ(avant, (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(arriere, (std::vector<uint32_t>{3, 2, 1}));
}

TEST(ListeCardinal, Tri)
{
  TypeListeCardinal l{4000000000u, 1};
  l.Trier();
  EXPECT_EQ(Valeurs(l), (std::vector<uint32_t>{1, 4000000000u}));

  std::mt19937 alea(7);
  TypeListeCardinal grande;
  std::vector<uint32_t> reference;
  for (int i = 0; i < 2000; ++i) {
    const uint32_t v = alea() % 500;
    grande.Ajouter(v);
    reference.push_back(v);
  }
  const TypeListeCardinal copie = grande;
  grande.Trier([](uint32_t a, uint32_t b) { return a > b ? -1 : a < b ? 1 : 0; });
  std::sort(reference.begin(), reference.end(), std::greater<>());
  EXPECT_EQ(Valeurs(grande), reference);
  EXPECT_FALSE(copie == grande);
}

// The course compositions of the forecast: their list's growth, indexing and copies, and which compositions are
// alike.
#include "data/values/Type_GenreDureePrev.h"
#include "core/object/Exception.h"
#include <gtest/gtest.h>

namespace kol {

namespace {

TypeCompositionCoursPrev CompositionPrev(uint32_t ANombre, double AHeures, bool AQuinzaine = false,
                                         bool ADedoublement = false)
{
  return {ANombre, TypeDuree::De(24, AHeures), AQuinzaine, ADedoublement};
}

TEST(ListeCompositionCoursPrev, IndicesDepuisLaFinEtHorsLimites)
{
  TypeListeCompositionCoursPrev l;
  l.AjouterTableau(std::vector{CompositionPrev(1, 1), CompositionPrev(2, 1), CompositionPrev(3, 1)});
  EXPECT_EQ(l.GetElement(-1).NombreCours, 3u);
  EXPECT_EQ(l.GetElement(-3).NombreCours, 1u);
  EXPECT_THROW(l.GetElement(3), ERangeError);
  EXPECT_THROW(l.GetElement(-4), ERangeError);
  EXPECT_THROW(l.SetElement(3, CompositionPrev(9, 1)), ERangeError);
  l.SetElement(-1, CompositionPrev(9, 1));
  EXPECT_EQ(l.GetElement(2).NombreCours, 9u);
  // the storage beyond the entries in use is not an entry
  l.Vider();
  EXPECT_EQ(l.Capacite(), 8);
  EXPECT_THROW(l.GetElement(0), ERangeError);
}

TEST(ListeCompositionCoursPrev, CroissanceEtCapacite)
{
  TypeListeCompositionCoursPrev l;
  l.Ajouter(CompositionPrev(1, 1));
  EXPECT_EQ(l.Capacite(), 8);
  for (uint32_t i = 2; i <= 8; ++i) l.Ajouter(CompositionPrev(i, 1));
  EXPECT_EQ(l.Capacite(), 8);
  EXPECT_EQ(l.Ajouter(CompositionPrev(9, 1)), 8);
  EXPECT_EQ(l.Capacite(), 12);
  for (uint32_t i = 10; i <= 13; ++i) l.Ajouter(CompositionPrev(i, 1));
  EXPECT_EQ(l.Capacite(), 18);

  l.SetCapacite(4);
  EXPECT_EQ(l.Count(), 4);
  EXPECT_EQ(l.VersTableau().size(), 4u);
  l.AffecterTableau(std::vector{CompositionPrev(7, 2)});
  EXPECT_EQ(l.Count(), 1);
  EXPECT_EQ(l.Capacite(), 8);
  l.Liberer();
  EXPECT_EQ(l.Capacite(), 0);
}

TEST(ListeCompositionCoursPrev, CopiesIndependantesEtIterateur)
{
  TypeListeCompositionCoursPrev a;
  a.Ajouter(CompositionPrev(1, 1));
  a.Ajouter(CompositionPrev(2, 1));
  TypeListeCompositionCoursPrev b = a;
  auto it = a.IterateurFwd();
  b.SetElement(0, CompositionPrev(5, 1));
  a.Ajouter(CompositionPrev(3, 1));
  EXPECT_EQ(a.GetElement(0).NombreCours, 1u);
  // the iterator walks the entries as they were when it was made
  std::vector<uint32_t> vus;
  while (it.ExisteSuivant()) vus.push_back(it.Suivant().NombreCours);
  EXPECT_EQ(vus, (std::vector<uint32_t>{1, 2}));
  // assigning a list its own entries
  a.AffecterTableau(a.VersTableau());
  EXPECT_EQ(a.Count(), 3);
  EXPECT_EQ(a.GetElement(2).NombreCours, 3u);
}

TEST(ListeCompositionCoursPrev, CompositionsSemblables)
{
  struct Cas {
    TypeCompositionCoursPrev a, b;
    bool memes;
  };
  const Cas cas[] = {
      {CompositionPrev(2, 1), CompositionPrev(5, 1), true},
      {CompositionPrev(2, 1), CompositionPrev(2, 1.5), false},
      {CompositionPrev(2, 1), CompositionPrev(2, 1, true), false},
      {CompositionPrev(2, 1), CompositionPrev(2, 1, false, true), false},
  };
  for (const Cas& k : cas) EXPECT_EQ(EstMemeComposition(k.a, k.b), k.memes);
}

} // namespace

} // namespace kol

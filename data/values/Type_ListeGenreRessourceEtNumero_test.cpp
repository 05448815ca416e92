#include "data/values/Type_ListeGenreRessourceEtNumero.h"
#include <gtest/gtest.h>

namespace kol::data_test {

using enum TypeGenreRessource;

TEST(ListeGenreRessourceEtNumero, RechercheDepuisUnDebut)
{
  TypeListeGenreRessourceEtNumero l;
  for (TypeGenreRessourceEtNumero p : {TypeGenreRessourceEtNumero{Classe, 4}, {Groupe, 1}, {Classe, 4}}) l.Ajouter(p);
  // Each row: the start, the index found (the complement of the count when absent).
  const std::pair<int32_t, int32_t> cas[] = {{0, 0}, {1, 2}, {3, ~3}, {-1, 2}, {-2, 2}, {-3, 0}, {-10, 0}};
  for (auto [debut, attendu] : cas) EXPECT_EQ(l.IndiceDe({Classe, 4}, debut), attendu) << debut;
  EXPECT_EQ(l.IndiceDe({Classe, 1}), ~3);
  EXPECT_FALSE(l.Contient({Salle, 4}));
  TypeListeGenreRessourceEtNumero autre;
  autre.Ajouter({Salle, 4});
  const TypeListeGenreRessourceEtNumero c = l.Concatener(autre);
  EXPECT_EQ(c.Count(), 4);
  EXPECT_EQ(c[3], (TypeGenreRessourceEtNumero{Salle, 4}));
  EXPECT_EQ(l.Count(), 3);
}

TEST(EnsembleGenreRessourceEtNumero, TrieSansRepetitionEtIntersection)
{
  TypeEnsembleGenreRessourceEtNumero a;
  a.AffecterTableau({{Classe, 7}, {Groupe, 2}, {Classe, 3}, {Classe, 7}, {PartieDivision, 1}});
  EXPECT_EQ(a.VersTableau(),
            (TGenreRessourceEtNumeroDynArray{{Groupe, 2}, {Classe, 3}, {Classe, 7}, {PartieDivision, 1}}));
  EXPECT_FALSE(a.Ajouter({Classe, 3}));
  EXPECT_TRUE(a.Contient({PartieDivision, 1}));
  TypeEnsembleGenreRessourceEtNumero b, c;
  b.AffecterTableau({{PartieDivision, 1}, {Classe, 3}, {Classe, 8}});
  TypeEnsembleGenreRessourceEtNumero::Intersection(a, b, c);
  EXPECT_EQ(c.VersTableau(), (TGenreRessourceEtNumeroDynArray{{Classe, 3}, {PartieDivision, 1}}));
  b.Vider();
  TypeEnsembleGenreRessourceEtNumero::Intersection(a, b, c);
  EXPECT_EQ(c.Count(), 0);
}

} // namespace kol::data_test

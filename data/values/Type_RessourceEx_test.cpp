// References to resources of any kind and their growable list.
#include "data/values/Type_GenreArticleDispo.h"
#include "data/values/Type_RessourceEx.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

TEST(RessourceEx, Vide)
{
  using enum TypeGenreRessourceEx;
  const struct {
    TypeRessourceEx Ressource;
    bool Vide;
  } cas[] = {{{ClasseEx, 0}, true}, {{InvalideEx, 5}, true}, {{SalleEx, 3}, false}, {RessourceExVide(), true}};
  for (const auto& k : cas) {
    SCOPED_TRACE(int(k.Ressource.Genre));
    EXPECT_EQ(EstRessourceExVide(k.Ressource), k.Vide);
  }
}

TEST(RessourceEx, ListeCroitEtSesCopiesRestentAElles)
{
  TypeListeRessourceEx l;
  std::vector<int32_t> capacites;
  for (uint32_t i = 1; i <= 13; ++i) {
    l.AjouterRessourceEx({TypeGenreRessourceEx::ProfesseurEx, i});
    capacites.push_back(l.Capacite());
  }
  EXPECT_EQ(capacites, (std::vector<int32_t>{8, 8, 8, 8, 8, 8, 8, 8, 12, 12, 12, 12, 18}));

  const TypeListeRessourceEx copie = l;
  l.AjouterRessourceEx({TypeGenreRessourceEx::SalleEx, 99});
  EXPECT_EQ(copie.Count(), 13);
  EXPECT_EQ(copie.TableauRessourcesEx().back(), (TypeRessourceEx{TypeGenreRessourceEx::ProfesseurEx, 13}));
  EXPECT_EQ(l.TableauRessourcesEx().size(), 14u);

  l.ViderListeRessourceEx();
  EXPECT_TRUE(l.TableauRessourcesEx().empty());
  EXPECT_EQ(l.Capacite(), 18);
  l.AjouterRessourceEx({TypeGenreRessourceEx::EleveEx, 4});
  EXPECT_EQ(l.TableauRessourcesEx(), (TypeRessourcesEx{{TypeGenreRessourceEx::EleveEx, 4}}));
}

TEST(RessourceEx, GenreArticleDispoDUneRessource)
{
  using enum TypeGenreRessource;
  using enum TypeGenreArticleDispo;
  const std::pair<TypeGenreRessource, TypeGenreArticleDispo> cas[] = {{Professeur, GA_Professeur},
                                                                      {Groupe, GA_Professeur},
                                                                      {Classe, GA_Classe},
                                                                      {PartieDivision, GA_Professeur},
                                                                      {Salle, GA_Salle}};
  for (const auto& [genre, attendu] : cas) EXPECT_EQ(GenreArticleDispoDeGenreRessource(genre), attendu);
}

} // namespace
} // namespace kol

#include "data/values/Type_Evolution.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

// Each row: a text, the trend read from it, and the text written back.
TEST(TypeEvolution, TexteEtRetour)
{
  struct Cas {
    const char* texte;
    TypeEvolution evolution;
    const char* retour;
  };
  for (const Cas& k : {Cas{"+", TypeEvolution::Hausse, "+"}, Cas{"=", TypeEvolution::sTable, "="},
                       Cas{"-", TypeEvolution::Baisse, "-"}, Cas{"", TypeEvolution::Vide, ""},
                       Cas{"++", TypeEvolution::Vide, ""}, Cas{" +", TypeEvolution::Vide, ""}}) {
    SCOPED_TRACE(k.texte);
    EXPECT_EQ(EvolutionDepuisTexte(k.texte), k.evolution);
    EXPECT_EQ(EvolutionVersTexte(EvolutionDepuisTexte(k.texte)), k.retour);
  }
  EXPECT_EQ(EvolutionVersTexte(TypeEvolution(9)), "");
}

} // namespace
} // namespace kol

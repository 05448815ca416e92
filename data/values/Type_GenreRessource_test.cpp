#include "data/values/Type_GenreRessource.h"
#include <gtest/gtest.h>

namespace kol::data_test {

using enum TypeGenreRessource;

// Each row: two pairs, whether the first is below the second, whether they are equal.
TEST(GenreRessource, OrdreEtEgaliteDesPaires)
{
  struct Cas {
    TypeGenreRessourceEtNumero a, b;
    bool inferieur, egal;
  };
  const Cas cas[] = {
      {{Groupe, 1}, {Classe, 0}, true, false},
      {{Classe, 0}, {Groupe, 1}, false, false},
      {{Classe, 1}, {Classe, 2}, true, false},
      {{Salle, 3}, {Salle, 3}, false, true},
      {{Salle, 3}, {Classe, 3}, false, false},
      // numbers compare unsigned
      {{Classe, 1}, {Classe, 0x80000000u}, true, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(testing::Message() << int(k.a.Genre) << ":" << k.a.Numero << " " << int(k.b.Genre) << ":"
                                    << k.b.Numero);
    EXPECT_EQ(EstInferieur(k.a, k.b), k.inferieur);
    EXPECT_EQ(EstEgal(k.a, k.b), k.egal);
  }
  TypeGenreRessourceEtNumero p;
  GenreRessourceEtNumero(PartieDivision, 7, p);
  EXPECT_TRUE(EstEgal(p, GenreRessourceEtNumero(PartieDivision, 7)));
}

} // namespace kol::data_test

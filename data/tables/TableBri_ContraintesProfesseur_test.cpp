#include "data/tables/TableBri_ContraintesProfesseur.h"
#include "data/parameters/ParametresGrille.h"
#include <gtest/gtest.h>

namespace kol::data_test {

// A new article takes the grid's values at its creation; every other limit is 0.
TEST(ContraintesProfesseur, DefautsLusDansLaGrille)
{
  TParametresGrille grille;
  grille.ModifierPlacesParSequence(3);
  for (uint32_t j = 0; j < 7; ++j) grille.ModifierJoursConcernesDemiPension(j, j == 1 || j == 3);
  TXiContraintesProfesseur contraintes(&grille);
  TypeContraintesProfesseur c;
  c.JoursLibresGarantis = c.DemiJoursLibresGarantis = c.MaxHeuresParJour = 9;
  c.TravailEnDemiJournee = true;
  contraintes.InitialiserEnregistrement(&c);
  TypeContraintesProfesseur attendu;
  attendu.MaxMatinsTravailles = attendu.MaxApresMidisTravailles = 8;
  attendu.NombreHeuresEcourteesAuPlusTot = attendu.NombreHeuresEcourteesAuPlusTard = 3;
  attendu.JoursConcernesDemiPension.Octet = 0x0A;
  EXPECT_EQ(c, attendu);
  const uint32_t n = contraintes.CreerArticle(c);
  EXPECT_EQ(contraintes.IdentParNumero(n), 1u);
}

} // namespace kol::data_test

#include "data/parameters/ParametresGrille.h"
#include "data/tables/TableBri_ContraintesClasse.h"
#include <gtest/gtest.h>

namespace kol::data_test {

// A new article takes the grid's values at its creation; a later change of the grid leaves it as it is.
TEST(ContraintesClasse, DefautsLusDansLaGrille)
{
  TParametresGrille grille;
  grille.ModifierPlacesParSequence(2);
  grille.ModifierJoursOuvres({true, true, true, true, true, true, false});
  for (uint32_t j = 0; j < 7; ++j) grille.ModifierJoursConcernesDemiPension(j, j < 6);
  TXiContraintesClasse contraintes(&grille);
  TypeContraintesClasse c;
  c.MaxHeuresParJour = 9;
  contraintes.InitialiserEnregistrement(&c);
  EXPECT_FALSE(c.TravailEnDemiJournee);
  EXPECT_EQ(c.MaxHeuresParJour, 0u);
  EXPECT_EQ(c.MaxHeuresMatin, 0u);
  EXPECT_EQ(c.MaxHeuresApresMidi, 0u);
  EXPECT_EQ(c.MaxMatinsTravailles, 8u);
  EXPECT_EQ(c.MaxApresMidisTravailles, 8u);
  EXPECT_EQ(c.JoursEcourtesAuPlusTotGarantis, 0u);
  EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTot, 2u);
  EXPECT_EQ(c.JoursEcourtesAuPlusTardGarantis, 0u);
  EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTard, 2u);
  EXPECT_EQ(c.JoursConcernesDemiPension.Octet, 0x3F);
  const uint32_t n = contraintes.CreerArticle(c);

  grille.ModifierPlacesParSequence(1);
  grille.ModifierJoursConcernesDemiPension(2, false);
  TypeContraintesClasse lu;
  ASSERT_TRUE(contraintes.LireArticle(n, lu));
  EXPECT_EQ(lu.NombreHeuresEcourteesAuPlusTot, 2u);
  EXPECT_EQ(lu.JoursConcernesDemiPension.Octet, 0x3F);
  contraintes.InitialiserEnregistrement(&c);
  EXPECT_EQ(c.NombreHeuresEcourteesAuPlusTard, 1u);
  EXPECT_EQ(c.JoursConcernesDemiPension.Octet, 0x3B);
}

} // namespace kol::data_test

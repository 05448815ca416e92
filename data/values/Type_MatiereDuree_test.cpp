// Durations summed per resource and subject.
#include "data/values/Type_MatiereDuree.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

TypeDuree Heures(double AHeures)
{
  return TypeDuree::De(24, AHeures);
}

TEST(ListeMatiereDureeParRessource, SommesParRessourceEtMatiere)
{
  TListeMatiereDureeParRessource l;
  l.AjouterUneMatiereAUneRessource(7, 30, Heures(2));
  l.AjouterUneMatiereAUneRessource(7, 30, Heures(1));
  l.AjouterUneMatiereAUneRessource(7, 12, Heures(1.5));
  l.AjouterUneMatiereAUneRessource(3, 30, Heures(4));

  EXPECT_EQ(l.DureePourLaRessourceEtLaMatiere(7, 30), Heures(3));
  EXPECT_EQ(l.DureePourLaRessourceEtLaMatiere(7, 12), Heures(1.5));
  EXPECT_EQ(l.DureePourLaRessourceEtLaMatiere(3, 30), Heures(4));
  EXPECT_EQ(l.DureePourLaRessource(7), Heures(4.5));
  EXPECT_EQ(l.NumerosRessource(), (std::vector<uint32_t>{3, 7}));
  EXPECT_EQ(l.NumerosMatieresDeRessource(7), (std::vector<uint32_t>{12, 30}));
  EXPECT_EQ(l.MatiereMaxDureeDeRessource(7), 30u);

  // an absent resource or subject answers nothing, and adds nothing by being asked
  EXPECT_EQ(l.DureePourLaRessource(99), TypeDuree{});
  EXPECT_EQ(l.DureePourLaRessourceEtLaMatiere(7, 99), TypeDuree{});
  EXPECT_TRUE(l.NumerosMatieresDeRessource(99).empty());
  EXPECT_EQ(l.MatiereMaxDureeDeRessource(99), 0u);
  EXPECT_EQ(l.NumerosRessource().size(), 2u);

  l.Vider();
  EXPECT_TRUE(l.NumerosRessource().empty());
  EXPECT_EQ(l.DureePourLaRessource(7), TypeDuree{});
}

TEST(ListeMatiereDureeParRessource, MatiereDePlusGrandeDuree)
{
  const struct {
    const char* Cas;
    std::vector<std::pair<uint32_t, double>> Matieres; // subject, hours
    uint32_t Attendue;
  } cas[] = {
      {"the greatest", {{1, 1}, {2, 3}, {3, 2}}, 2},
      {"the first on ties", {{4, 2}, {2, 2}}, 2},
      {"none when all are zero", {{1, 0}, {2, 0}}, 0},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Cas);
    TListeMatiereDureeParRessource l;
    for (const auto& [matiere, heures] : k.Matieres) l.AjouterUneMatiereAUneRessource(5, matiere, Heures(heures));
    EXPECT_EQ(l.MatiereMaxDureeDeRessource(5), k.Attendue);
  }
}

} // namespace
} // namespace kol

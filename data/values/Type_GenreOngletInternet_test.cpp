#include "data/values/Type_GenreOngletInternet.h"
#include <gtest/gtest.h>
#include <set>

namespace kol {
namespace {

using G = TTypeGenresOngletInternet;

// Every byte, each family against its list; values past the last kind (76 to 255) belong to none.
TEST(GenreOngletInternet, FamillesSurToutOctet)
{
  const std::set<int> generaux{2, 3, 4, 5, 6, 32, 39, 40, 43, 52, 55, 57, 58, 59, 61};
  const std::set<int> vieScolaire{5, 16, 17, 18, 19, 20, 28, 29, 35, 36, 43, 59, 60, 61, 62, 71, 75};
  const std::set<int> parametrage{32, 33, 54};
  for (int i = 0; i < 256; ++i) {
    SCOPED_TRACE(i);
    const auto g = TypeGenreOngletInternet(uint8_t(i));
    EXPECT_EQ(G::EstUnOngletGeneral(g), generaux.contains(i));
    EXPECT_EQ(G::EstUnOngletVS(g), vieScolaire.contains(i));
    EXPECT_EQ(G::EstUnOngletDeParametrage(g), parametrage.contains(i));
  }
  EXPECT_TRUE(G::EstUnOngletVS(TypeGenreOngletInternet::Onglet_Affectation_Progression));
  EXPECT_FALSE(G::EstUnOngletGeneral(TypeGenreOngletInternet::Onglet_FicheScolaire));
}

// The set of tabs keeps the stored form: ten bytes, bit i of kind i.
TEST(GenreOngletInternet, FormeDeLEnsemble)
{
  TypeGenresOngletInternet s{TypeGenreOngletInternet::Onglet_General_Racine,
                             TypeGenreOngletInternet::Onglet_Affectation_Progression};
  ASSERT_EQ(s.Octets.size(), 10u);
  EXPECT_EQ(s.Octets[0], 0x01);
  EXPECT_EQ(s.Octets[9], 0x08);
  EXPECT_EQ(std::string(NomValeur(TypeGenreOngletInternet(33))), "Onglet_Telecharger_Kolvane_Client");
}

} // namespace
} // namespace kol

#include "data/parameters/ParametresStatistiques.h"
#include "data/testing/CycleParametres.h"
#include "data/values/Type_ParametresCalculateur.h"
#include <gtest/gtest.h>
#include <memory>

namespace kol {
namespace {

using namespace data_test;
using PS = TParametresStatistiques;

TEST(ParametresStatistiques, VocabulaireEtRefus)
{
  PS defaut;
  EXPECT_EQ(defaut.CompterTrousAutourDPProf(), ParametresSelonPaysParDefaut().CompterTrousAutourDPProfDef);
  EXPECT_TRUE(defaut.CompterTrousAutourDPClasse());
  const QStringList v{QString()};
  VerifierVocabulaire<PS>(
      {
          {{"CompterTrousAutourDPProf", [](PS& p) { p.ModifierCompterTrousAutourDPProf(false); }, 0, v},
           {"|Booleen|False"}},
          {{"CompterTrousAutourDPClasse", [](PS& p) { p.ModifierCompterTrousAutourDPClasse(false); }, 1, v},
           {"|Booleen|False"}},
      },
      [] { return std::make_unique<PS>(); });
  using B = TParametresBase;
  const TCasRefus cas[] = {
      {"propriete inconnue", 2, Valeurs({B::ParametreBooleen({}, true)})},
      {"valeur d'un autre type", 1, Valeurs({B::ParametreCardinal({}, 1)})},
  };
  for (const auto& c : cas) VerifierRefus(c, defaut, [](const PS& x) { return data_test::Etat(x); });
}

} // namespace
} // namespace kol

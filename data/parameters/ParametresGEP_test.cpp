#include "data/parameters/ParametresGEP.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>
#include <memory>

namespace kol {
namespace {

using namespace data_test;
using PG = TParametresGEP;

TEST(ParametresGEP, VocabulaireEtRefus)
{
  PG defaut;
  EXPECT_EQ(defaut.VersionImportGEP(), TypeVersionImportGEP::GEP13);
  EXPECT_EQ(defaut.NumeroServiceGEPAGenerer(), 0u);
  const QStringList v{QString()};
  VerifierVocabulaire<PG>(
      {
          {{"ConformiteMEFSDepuisGEP", [](PG& p) { p.ModifierConformiteMEFSDepuisGEP(true); }, 0, v},
           {"|Booleen|True"}},
          {{"NumeroServiceGEPAGenerer", [](PG& p) { p.ModifierNumeroServiceGEPAGenerer(120); }, 1, v},
           {"|Cardinal|120"}},
          {{"BaseCreeeAPartirDePROECO", [](PG& p) { p.ModifierBaseCreeeAPartirDePROECO(true); }, 2, v},
           {"|Booleen|True"}},
          {{"VersionImportGEP", [](PG& p) { p.ModifierVersionImportGEP(TypeVersionImportGEP::PROSEC); }, 3, v},
           {"|Cardinal|6"}},
      },
      [] { return std::make_unique<PG>(); });

  using B = TParametresBase;
  const TCasRefus cas[] = {
      {"version hors limites", 3, Valeurs({B::ParametreCardinal({}, 8)}),
       "Valeur \"\" hors limites dans la modification 3 des paramètres TParametresGEP"},
      {"propriete inconnue", 4, {}},
  };
  for (const auto& c : cas) VerifierRefus(c, defaut, [](const PG& x) { return data_test::Etat(x); });
}

} // namespace
} // namespace kol

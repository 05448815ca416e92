#include "data/parameters/ParametresExportNotanet.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>
#include <memory>

namespace kol {
namespace {

using namespace data_test;
using PE = TParametresExportNotanet;

TEST(ParametresExportNotanet, VocabulaireEtRefus)
{
  PE defaut;
  EXPECT_EQ(defaut.OptionExportMMNonCalculees(), TypeOptionExportMMNonCalculees::PasDExport);
  EXPECT_FALSE(defaut.OptionExportMMFacultative());
  const QStringList v{QString()};
  VerifierVocabulaire<PE>(
      {
          {{"OptionExportMMNonCalculees",
            [](PE& p) { p.ModifierOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees::ExportSouple); }, 0, v},
           {"|Cardinal|2"}},
          {{"OptionExportMMFacultative", [](PE& p) { p.ModifierOptionExportMMFacultative(true); }, 1, v},
           {"|Booleen|True"}},
      },
      [] { return std::make_unique<PE>(); });

  using B = TParametresBase;
  const TCasRefus cas[] = {
      {"option hors limites", 0, Valeurs({B::ParametreCardinal({}, 3)})},
      {"propriete inconnue", 2, Valeurs({B::ParametreBooleen({}, true)})},
  };
  for (const auto& c : cas) VerifierRefus(c, defaut, [](const PE& x) { return data_test::Etat(x); });
}

} // namespace
} // namespace kol

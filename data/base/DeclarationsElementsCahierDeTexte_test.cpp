// The declarations of the workbook-element relations against their description.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesElementsCahierDeTexte[] = {
    {"TXiRelationCahierDeTexteElement",
     {"Ident:Cardinal", "NumeroCahierDeTexte:Cardinal", "GenreElementCDT:TypeGenreElementCDT",
      "NumeroElementCDT:Cardinal", "Ordre:Integer", "NumeroRelationDossierProgressionElement:Cardinal"},
     {"unique [Ident]", "unique [NumeroCahierDeTexte, GenreElementCDT, NumeroElementCDT]",
      "[NumeroCahierDeTexte, GenreElementCDT, Ordre]", "[GenreElementCDT, NumeroElementCDT]",
      "[NumeroRelationDossierProgressionElement]"},
     {"NumeroCahierDeTexte -> TXiCahierDeTexte",
      "(null_ok) NumeroRelationDossierProgressionElement -> TXiRelationDossierProgressionElement",
      "NumeroElementCDT -> Table du genre GenreElementCDT"}},
};
// clang-format on

TEST(DeclarationsElementsCahierDeTexte, CommeDecrites)
{
  VerifierDeclarations(cAttenduesElementsCahierDeTexte);
}

} // namespace

} // namespace kol::data_test

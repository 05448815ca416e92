// The declarations of the marking periods, report-card layouts, generic appreciations, pupils' subjects and the
// history tables against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesPeriodes[] = {
    {"TXiPeriodeNotation",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationPeriodeNotation", "Libelle:string", "Abreviation:string",
      "InfosPeriodeNotation:TypePeriodeDeNotation", "Modifiable:Boolean", "DateDebut:TDateTime", "DateFin:TDateTime"},
     {"unique [Ident]", "unique [Libelle]", "[!Modifiable, Libelle]", "[InfosPeriodeNotation]",
      "filtre [OrigineCreation]", "[Modifiable, Libelle]"},
     {}},
};
// clang-format on

TEST(DeclarationsPeriodes, CommeDecrites)
{
  VerifierDeclarations(cAttenduesPeriodes);
}

} // namespace

} // namespace kol::data_test

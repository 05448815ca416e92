// The declarations of the pupil-resource relations against their description.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesRelationsEleves[] = {
    {"TXiRelationRessourceEleve",
     {"Ident:Cardinal", "GenreRessource:TypeGenreRessource", "NumeroRessource:Cardinal", "NumeroEleve:Cardinal",
      "DateDebut:TDateTime", "DateFin:TDateTime"},
     {"unique [Ident]", "unique [GenreRessource, NumeroRessource, NumeroEleve, DateFin]",
      "[NumeroEleve, GenreRessource, NumeroRessource, DateFin]", "[GenreRessource, NumeroEleve]",
      "[GenreRessource, NumeroRessource, DateFin, NumeroEleve]",
      "[NumeroEleve, GenreRessource, DateFin, NumeroRessource]"},
     {"NumeroEleve -> TXiEleve", "NumeroRessource -> Table du genre GenreRessource"}},
};
// clang-format on

TEST(DeclarationsRelationsEleves, CommeDecrites)
{
  VerifierDeclarations(cAttenduesRelationsEleves);
}

} // namespace

} // namespace kol::data_test

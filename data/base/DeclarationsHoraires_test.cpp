// The declarations of the right-precision, resource modification-mark and meeting-availability tables against their
// descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesHoraires[] = {
    {"TXiPrecisionDroit",
     {"Ident:Cardinal", "Genre:TypeGenrePrecisionDroit", "Pour:TypePrecisionDroitPour", "Sur:TypePrecisionDroitSur"},
     {"unique [Ident]", "unique [Sur.Genre, Sur.NumeroSur, Pour.Genre, Pour.NumeroPour, Genre]",
      "[Pour.Genre, Pour.NumeroPour, Genre, Sur.Genre, Sur.NumeroSur]",
      "[Genre, Pour.Genre, Pour.NumeroPour, Sur.Genre, Sur.NumeroSur]"},
     {"Pour.NumeroPour -> Table du genre Pour.Genre", "Sur.NumeroSur -> Table du genre Sur.Genre"}},
    {"TXiModificationRessource",
     {"Ident:Cardinal", "GenreRessourceEx:TypeGenreRessourceEx", "NumeroRessource:Cardinal",
      "GenreModification:TypeGenreModificationRessource", "DatesModification:array"},
     {"unique [Ident]", "unique [GenreRessourceEx, NumeroRessource, GenreModification]"},
     {"NumeroRessource -> Table du genre GenreRessourceEx"}},
    {"TXiPublication",
     {"Ident:Cardinal", "GenreRessourceEx:TypeGenreRessourceEx", "NumeroRessource:Cardinal",
      "GenrePublication:TypeGenrePublication", "DatesPublication:array", "NumeroCalendrier:Cardinal"},
     {"unique [Ident]", "unique [GenrePublication, GenreRessourceEx, NumeroRessource, NumeroCalendrier]",
      "[NumeroRessource, GenreRessourceEx]", "[NumeroCalendrier]"},
     {"(null_ok) NumeroCalendrier -> TXiCalendrier", "NumeroRessource -> Table du genre GenreRessourceEx"}},
    {"TXiDisponibiliteRencontre",
     {"Ident:Cardinal", "NumeroSessionRencontre:Cardinal", "NumeroElement:Cardinal",
      "GenreElement:TypeGenreRencontre", "Indisponibilites:array"},
     {"unique [Ident]", "unique [NumeroSessionRencontre, GenreElement, NumeroElement]",
      "[GenreElement, NumeroElement, NumeroSessionRencontre]"},
     {"NumeroSessionRencontre -> TXiSessionRencontre", "NumeroElement -> Table du genre GenreElement"}},
};
// clang-format on

TEST(DeclarationsHoraires, CommeDecrites)
{
  VerifierDeclarations(cAttenduesHoraires);
}

} // namespace

} // namespace kol::data_test

// The declarations of the progressions, their folders and their elements against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesProgressions[] = {
    {"TXiProgression",
     {"Ident:Cardinal", "Titre:string", "NumeroNiveau:Cardinal", "NumeroMatiere:Cardinal", "ReferenceBO:string"},
     {"unique [Ident]", "[Titre, NumeroNiveau, NumeroMatiere]", "[NumeroNiveau, NumeroMatiere]", "[NumeroMatiere]"},
     {"NumeroMatiere -> TXiMatiere", "NumeroNiveau -> TXiNiveau"}},
    {"TXiDossierProgression",
     {"Ident:Cardinal", "NumeroProgression:Cardinal", "Titre:string", "Ordre:Integer"},
     {"unique [Ident]", "[NumeroProgression, Ordre]"},
     {"NumeroProgression -> TXiProgression"}},
    {"TXiRelationDossierProgressionElement",
     {"Ident:Cardinal", "NumeroDossierProgression:Cardinal", "GenreElementCDT:TypeGenreElementCDT",
      "NumeroElementCDT:Cardinal", "Ordre:Integer", "EstPublic:Boolean"},
     {"unique [Ident]", "unique [NumeroDossierProgression, GenreElementCDT, NumeroElementCDT]",
      "[NumeroDossierProgression, Ordre]", "[GenreElementCDT, NumeroElementCDT]"},
     {"NumeroDossierProgression -> TXiDossierProgression", "NumeroElementCDT -> Table du genre GenreElementCDT"}},
};
// clang-format on

TEST(DeclarationsProgressions, CommeDecrites)
{
  VerifierDeclarations(cAttenduesProgressions);
}

} // namespace

} // namespace kol::data_test

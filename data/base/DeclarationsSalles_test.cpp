// The declarations of the rooms, the imported rooms and the course-resource relation against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesSalles[] = {
    {"TXiSalleGEP",
     {"Ident:Cardinal", "Nom:string", "Traite:Boolean"},
     {"unique [Ident]", "unique [Nom]"},
     {}},
    {"TXiSalle",
     {"Ident:Cardinal", "Nom:string", "NombreDOccurences:Integer", "Capacite:Cardinal", "NumeroSite:Cardinal",
      "NumeroSalleGEP:Cardinal", "EstExtraite:Boolean", "Infos:string", "EmailResponsable:string"},
     {"unique [Ident]", "unique [Nom]", "[!EstExtraite, Nom]", "[NumeroSalleGEP]", "[NumeroSite]"},
     {"(null_ok) NumeroSalleGEP -> TXiSalleGEP", "NumeroSite -> TXiSite"}},
};
// clang-format on

TEST(DeclarationsSalles, CommeDecrites)
{
  VerifierDeclarations(cAttenduesSalles);
}

} // namespace

} // namespace kol::data_test

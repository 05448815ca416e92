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
    {"TXiRelationCoursRessource",
     {"Ident:Cardinal", "NumeroCours:Cardinal", "NumeroRessource:Cardinal", "GenreRessource:TypeGenreRessource",
      "NomGroupe:string", "DomaineRelation:TypeDomaine", "NumeroAlternance:Cardinal", "NumeroPonderation:Cardinal",
      "NumeroMatiere:Cardinal", "RessourceObligatoire:Boolean"},
     {"unique [Ident]", "[GenreRessource, NumeroRessource, NumeroCours]",
      "[NumeroCours, GenreRessource, NumeroRessource]", "[GenreRessource, NumeroMatiere]", "[NomGroupe]",
      "[NumeroAlternance]", "[NumeroMatiere]", "[NumeroPonderation]"},
     {"NumeroAlternance -> TXiAlternance", "NumeroCours -> TXiCours", "NumeroMatiere -> TXiMatiere",
      "(null_ok) NumeroPonderation -> TXiPonderation", "NumeroRessource -> Table du genre GenreRessource"}},
};
// clang-format on

TEST(DeclarationsSalles, CommeDecrites)
{
  VerifierDeclarations(cAttenduesSalles);
}

} // namespace

} // namespace kol::data_test

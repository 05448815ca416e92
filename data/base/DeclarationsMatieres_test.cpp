// The declarations of the disciplines, subject groups and subjects against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesMatieres[] = {
    {"TXiDiscipline",
     {"Ident:Cardinal", "Nom:string", "NumeroDisciplineGEP:Cardinal", "Libelle:string"},
     {"unique [Ident]", "unique [Nom]", "[NumeroDisciplineGEP]", "[Libelle]", "[Libelle, Nom]"},
     {"(null_ok) NumeroDisciplineGEP -> TXiDisciplineGEP"}},
    {"TXiMetaMatiere",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationMetaMatiere", "Libelle:string", "LibelleLong:string",
      "CouleurMeta:Integer", "Ordre:Cardinal", "EstAffichee:Boolean", "NumeroPilierDeCompetence:Cardinal"},
     {"unique [Ident]", "unique [Libelle]", "[Ordre, Libelle]", "filtre [OrigineCreation]",
      "[NumeroPilierDeCompetence]"},
     {"(null_ok) NumeroPilierDeCompetence -> TXiPilierDeCompetence"}},
    {"TXiMatiere",
     {"Ident:Cardinal", "Code:string", "Libelle:string", "LibelleLong:string", "CouleurMatiere:Integer",
      "NumeroMetaMatiere:Cardinal", "NumeroDiscipline:Cardinal", "EffectifParGroupe:Cardinal", "EstExtraite:Boolean",
      "ValeurTriMatiere:Integer", "EstSpecialite:Boolean", "EstLVE:Boolean"},
     {"unique [Ident]", "unique [Libelle, Code]", "[Code]", "[CouleurMatiere]", "[ValeurTriMatiere]",
      "[!EstExtraite, ValeurTriMatiere]", "[NumeroMetaMatiere]", "[!EstExtraite, Code, Libelle]",
      "[NumeroDiscipline]"},
     {"(null_ok) NumeroDiscipline -> TXiDiscipline", "(null_ok) NumeroMetaMatiere -> TXiMetaMatiere"}},
};
// clang-format on

TEST(DeclarationsMatieres, CommeDecrites)
{
  VerifierDeclarations(cAttenduesMatieres);
}

} // namespace

} // namespace kol::data_test

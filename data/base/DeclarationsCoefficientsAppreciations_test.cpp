// The declarations of the coefficient sets, simulations, general coefficients, pupil-service and subject-group
// relations, appreciations, exam marks, mentions, first languages and ECTS credits against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesCoefficientsAppreciations[] = {
    {"TXiJeuCoefficient",
     {"Ident:Cardinal", "NumeroClasse:Cardinal", "NumeroPeriodeNotation:Cardinal", "Libelle:string"},
     {"unique [Ident]", "unique [NumeroClasse, NumeroPeriodeNotation, Libelle]", "[NumeroPeriodeNotation]"},
     {"NumeroClasse -> TXiClasse", "NumeroPeriodeNotation -> TXiPeriodeNotation"}},
    {"TXiSimulation",
     {"Ident:Cardinal", "Libelle:string", "NumeroProfesseur:Cardinal"},
     {"unique [Ident]", "unique [NumeroProfesseur, Libelle]"},
     {"(null_ok) NumeroProfesseur -> TXiProfesseur"}},
    {"TXiCoefficientGeneral",
     {"Ident:Cardinal", "NumeroMatiere:Cardinal", "NumeroSimulation:Cardinal", "NumeroJeuCoefficient:Cardinal",
      "NumeroClasse:Cardinal", "NumeroPeriodeNotation:Cardinal", "Coefficient:Word"},
     {"unique [Ident]",
      "unique [NumeroMatiere, NumeroSimulation, NumeroJeuCoefficient, NumeroClasse, NumeroPeriodeNotation]",
      "[NumeroMatiere, NumeroSimulation]", "[NumeroSimulation, NumeroMatiere]",
      "[NumeroMatiere, NumeroClasse, NumeroJeuCoefficient, NumeroSimulation, NumeroPeriodeNotation]",
      "[NumeroClasse, NumeroMatiere, NumeroJeuCoefficient, NumeroSimulation]", "[NumeroJeuCoefficient, NumeroMatiere]",
      "[NumeroPeriodeNotation, NumeroClasse]"},
     {"(null_ok) NumeroClasse -> TXiClasse", "(null_ok) NumeroJeuCoefficient -> TXiJeuCoefficient",
      "NumeroMatiere -> TXiMatiere", "NumeroPeriodeNotation -> TXiPeriodeNotation",
      "(null_ok) NumeroSimulation -> TXiSimulation"}},
    {"TXiRelationEleveService",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "NumeroRelationPeriodeNotationService:Cardinal", "Bonus:Word"},
     {"unique [Ident]", "unique [NumeroEleve, NumeroRelationPeriodeNotationService]",
      "[NumeroRelationPeriodeNotationService, NumeroEleve]"},
     {"NumeroEleve -> TXiEleve", "NumeroRelationPeriodeNotationService -> TXiRelationPeriodeNotationService"}},
    {"TXiRelationNiveauMetaMatiere",
     {"Ident:Cardinal", "NumeroNiveau:Cardinal", "NumeroMetaMatiere:Cardinal", "Ordre:Cardinal", "EstAffiche:Boolean"},
     {"unique [Ident]", "unique [NumeroMetaMatiere, NumeroNiveau]", "[NumeroNiveau, !EstAffiche, Ordre]",
      "[NumeroNiveau, Ordre, Ident]"},
     {"NumeroMetaMatiere -> TXiMetaMatiere", "NumeroNiveau -> TXiNiveau"}},
    {"TXiRelationProfMetaMatiere",
     {"Ident:Cardinal", "NumeroProfesseur:Cardinal", "NumeroMetaMatiere:Cardinal", "NumeroNiveau:Cardinal",
      "Moyennes:Cardinal", "EcartsSup:Cardinal", "EcartsInf:Cardinal", "Coefficients:Cardinal"},
     {"unique [Ident]", "unique [NumeroMetaMatiere, NumeroNiveau, NumeroProfesseur]",
      "[NumeroMetaMatiere, NumeroProfesseur, NumeroNiveau]", "[NumeroNiveau, NumeroProfesseur, NumeroMetaMatiere]",
      "[NumeroProfesseur, NumeroMetaMatiere]"},
     {"NumeroMetaMatiere -> TXiMetaMatiere", "NumeroNiveau -> TXiNiveau", "NumeroProfesseur -> TXiProfesseur"}},
    {"TXiAppreciation",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "NumeroClasse:Cardinal", "NumeroService:Cardinal",
      "NumeroPeriodeNotation:Cardinal", "Rang:Cardinal", "Intitule:string", "Evolution:TypeEvolution"},
     {"unique [Ident]", "unique [NumeroEleve, NumeroClasse, NumeroService, NumeroPeriodeNotation, Rang]",
      "[NumeroService]", "[NumeroEleve, NumeroService]", "[NumeroPeriodeNotation]",
      "[NumeroClasse, NumeroPeriodeNotation, Rang]"},
     {"NumeroClasse -> TXiClasse", "(null_ok) NumeroEleve -> TXiEleve",
      "(null_ok) NumeroPeriodeNotation -> TXiPeriodeNotation", "(null_ok) NumeroService -> TXiService"}},
    {"TXiAppreciationAnnuelle",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "NumeroMetaMatiere:Cardinal", "NumeroNiveau:Cardinal",
      "NumeroService:Cardinal", "Prioritaire:Boolean", "Libelle:string"},
     {"unique [Ident]", "unique [NumeroEleve, NumeroNiveau, NumeroMetaMatiere, NumeroService]",
      "[NumeroEleve, NumeroNiveau, NumeroMetaMatiere]", "[NumeroService]",
      "[NumeroEleve, NumeroService, NumeroMetaMatiere]", "[NumeroMetaMatiere]", "[NumeroNiveau]"},
     {"NumeroEleve -> TXiEleve", "(null_ok) NumeroMetaMatiere -> TXiMetaMatiere", "NumeroNiveau -> TXiNiveau",
      "(null_ok) NumeroService -> TXiService"}},
    {"TXiNoteExamen",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "NumeroMetaMatiere:Cardinal", "NumeroPeriodeNotation:Cardinal",
      "Note:Word"},
     {"unique [Ident]", "unique [NumeroEleve, NumeroMetaMatiere]", "[NumeroMetaMatiere]", "[NumeroPeriodeNotation]"},
     {"NumeroEleve -> TXiEleve", "NumeroMetaMatiere -> TXiMetaMatiere",
      "(null_ok) NumeroPeriodeNotation -> TXiPeriodeNotation"}},
    {"TXiMention",
     {"Ident:Cardinal", "Libelle:string", "OrigineCreation:TypeOrigineCreationMention"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]"},
     {}},
    {"TXiLV1",
     {"Ident:Cardinal", "Libelle:string"},
     {"unique [Ident]", "unique [Libelle]"},
     {}},
    {"TXiECTSEleve",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "NumeroRelationPeriodeNotationService:Cardinal", "NbECTS:Integer"},
     {"unique [Ident]", "unique [NumeroEleve, NumeroRelationPeriodeNotationService]",
      "[NumeroRelationPeriodeNotationService]"},
     {"NumeroEleve -> TXiEleve", "NumeroRelationPeriodeNotationService -> TXiRelationPeriodeNotationService"}},
};
// clang-format on

TEST(DeclarationsCoefficientsAppreciations, CommeDecrites)
{
  VerifierDeclarations(cAttenduesCoefficientsAppreciations);
}

} // namespace

} // namespace kol::data_test

// The declarations of the pillar relations, the evaluations and their items and results against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesEvaluations[] = {
    {"TXiRelationPalierPilierDeCompetence",
     {"Ident:Cardinal", "NumeroPalier:Cardinal", "NumeroPilierDeCompetence:Cardinal", "LectureSeule:Boolean",
      "AvecSousItems:Boolean", "ReferenceBO:string", "AvecValidationDomaine:Boolean", "DepuisXML:Boolean",
      "OrdreDansPalier:Integer", "IdLPC:string", "CodeNOTANET:string"},
     {"unique [Ident]", "unique [NumeroPalier, NumeroPilierDeCompetence]", "[NumeroPilierDeCompetence, NumeroPalier]",
      "unique [NumeroPalier, OrdreDansPalier]", "filtre [IdLPC]"},
     {"NumeroPalier -> TXiPalier", "NumeroPilierDeCompetence -> TXiPilierDeCompetence"}},
    {"TXiRelationClassePilierDeCompetence",
     {"Ident:Cardinal", "NumeroClasse:Cardinal", "NumeroPilierDeCompetence:Cardinal", "NumeroPalier:Cardinal"},
     {"unique [Ident]", "unique [NumeroClasse, NumeroPilierDeCompetence, NumeroPalier]",
      "[NumeroPilierDeCompetence, NumeroPalier, NumeroClasse]", "[NumeroPalier]"},
     {"NumeroClasse -> TXiClasse", "NumeroPalier -> TXiPalier", "NumeroPilierDeCompetence -> TXiPilierDeCompetence"}},
    {"TXiEvaluation",
     {"Ident:Cardinal", "IdentifiantGUID:TGUID", "GenreIndividu:TypeGenreIndividu", "NumeroIndividu:Cardinal",
      "NumeroService:Cardinal", "Libelle:string", "GenreRessource:TypeGenreRessource", "NumeroRessource:Cardinal",
      "NumeroMatiere:Cardinal", "Descriptif:string", "DateValidation:TDateTime", "AcquiseParDefaut:Boolean",
      "EstExtrait:Boolean", "DatePublication:TDateTime", "Prive:Boolean"},
     {"unique [Ident]", "unique [IdentifiantGUID]", "[NumeroService, Libelle]", "[!EstExtrait, NumeroService, Libelle]",
      "[GenreIndividu, NumeroIndividu, Libelle]", "[GenreRessource, NumeroRessource]", "[NumeroMatiere]"},
     {"(null_ok) NumeroMatiere -> TXiMatiere", "(null_ok) NumeroService -> TXiService",
      "(null_ok) NumeroRessource -> Table du genre GenreRessource",
      "NumeroIndividu -> Table du genre GenreIndividu"}},
    {"TXiEvaluationHistorique",
     {"Ident:Cardinal", "IdentifiantGUID:TGUID", "GenreIndividu:TypeGenreIndividu", "NumeroIndividu:Cardinal",
      "Libelle:string", "Descriptif:string", "NumeroMatiere:Cardinal", "NumeroNiveau:Cardinal",
      "NumeroMatiereLVE:Cardinal", "DateValidation:TDateTime", "EstExtrait:Boolean"},
     {"unique [Ident]", "unique [IdentifiantGUID]", "[GenreIndividu, NumeroIndividu, Libelle]", "[!EstExtrait, Libelle]",
      "[NumeroMatiere]", "[NumeroMatiereLVE]", "[NumeroNiveau]"},
     {"NumeroMatiere -> TXiMatiere", "(null_ok) NumeroMatiereLVE -> TXiMatiere", "NumeroNiveau -> TXiNiveau",
      "NumeroIndividu -> Table du genre GenreIndividu"}},
    {"TXiRelationEvaluationSousItem",
     {"Ident:Cardinal", "GenreEvaluation:TypeGenreEvaluation", "NumeroEvaluation:Cardinal", "NumeroSousItem:Cardinal",
      "NumeroCompetence:Cardinal"},
     {"unique [Ident]", "[GenreEvaluation, NumeroEvaluation, NumeroSousItem]",
      "[NumeroSousItem, GenreEvaluation, NumeroEvaluation]", "[GenreEvaluation, NumeroEvaluation, NumeroCompetence]",
      "[NumeroCompetence, GenreEvaluation, NumeroEvaluation]",
      "unique [GenreEvaluation, NumeroEvaluation, NumeroSousItem, NumeroCompetence]"},
     {"(null_ok) NumeroCompetence -> TXiCompetence", "(null_ok) NumeroSousItem -> TXiSousItem",
      "NumeroEvaluation -> Table du genre GenreEvaluation"}},
    {"TXiRelationEvaluationEleve",
     {"Ident:Cardinal", "NumeroRelationEvaluationSousItem:Cardinal", "NumeroEleve:Cardinal",
      "NumeroNiveauDAcquisition:Cardinal", "DateEvaluation:TDateTime", "Observation:string"},
     {"unique [Ident]", "unique [NumeroRelationEvaluationSousItem, NumeroEleve]",
      "[NumeroEleve, NumeroRelationEvaluationSousItem]", "[NumeroNiveauDAcquisition]"},
     {"NumeroEleve -> TXiEleve", "(null_ok) NumeroNiveauDAcquisition -> TXiNiveauDAcquisition",
      "NumeroRelationEvaluationSousItem -> TXiRelationEvaluationSousItem"}},
};
// clang-format on

TEST(DeclarationsEvaluations, CommeDecrites)
{
  VerifierDeclarations(cAttenduesEvaluations);
}

} // namespace

} // namespace kol::data_test

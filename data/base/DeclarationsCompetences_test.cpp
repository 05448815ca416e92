// The declarations of the competence framework's tables against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesCompetences[] = {
    {"TXiPalier",
     {"Ident:Cardinal", "Libelle:string", "Code:string", "Ordre:Integer", "EquivalenceCadreEuropeen:string",
      "DepuisXML:Boolean", "IdLPC:string"},
     {"unique [Ident]", "unique [Libelle]", "unique [Code]", "unique [Ordre]", "filtre [IdLPC]"},
     {}},
    {"TXiElementPilierDeCompetence",
     {"Ident:Cardinal", "NumeroPilierDeCompetence:Cardinal", "NumeroPalier:Cardinal", "Ordre:Integer",
      "CodeReference:string", "Libelle:string", "DepuisXML:Boolean"},
     {"unique [Ident]", "unique [NumeroPilierDeCompetence, NumeroPalier, Ordre]", "[NumeroPilierDeCompetence]",
      "[NumeroPalier]"},
     {"NumeroPalier -> TXiPalier", "NumeroPilierDeCompetence -> TXiPilierDeCompetence"}},
    {"TXiCompetence",
     {"Ident:Cardinal", "NumeroElementPilierDeCompetence:Cardinal", "Ordre:Integer", "CodeReference:string",
      "Libelle:string", "IdCompetence:string", "DepuisXML:Boolean", "IdLPC:string"},
     {"unique [Ident]", "unique [NumeroElementPilierDeCompetence, Ordre]",
      "[NumeroElementPilierDeCompetence, CodeReference]", "unique [IdCompetence]", "filtre [IdLPC]"},
     {"NumeroElementPilierDeCompetence -> TXiElementPilierDeCompetence"}},
    {"TXiNiveauDAcquisition",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationNiveauDAcquisition", "Ordre:Integer", "Abreviation:string",
      "Libelle:string", "Couleur:Integer", "ActifPour:set of", "Modifiable:Boolean"},
     {"unique [Ident]", "unique [Ordre]", "unique [Libelle]", "filtre [OrigineCreation]"},
     {}},
    {"TXiAvisChefDEtablissement",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationAvisChefDEtablissement", "Libelle:string",
      "Ordre:Integer", "Actif:Boolean"},
     {"unique [Ident]", "unique [Libelle]", "[Ordre]", "filtre [OrigineCreation]"},
     {}},
    {"TXiProfesseurHistorique",
     {"Ident:Cardinal", "Nom:string", "Prenom:string", "NumeroCivilite:Cardinal"},
     {"unique [Ident]", "unique [Nom, Prenom]", "[NumeroCivilite]"},
     {"(null_ok) NumeroCivilite -> TXiCivilite"}},
    {"TXiRelationElevePilierDeCompetence",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "NumeroPilierDeCompetence:Cardinal", "NumeroPalier:Cardinal",
      "NumeroService:Cardinal", "NumeroNiveauDAcquisition:Cardinal", "Observation:string", "Date:TDateTime"},
     {"unique [Ident]", "unique [NumeroEleve, NumeroPilierDeCompetence, NumeroPalier, NumeroService]",
      "[NumeroPilierDeCompetence, NumeroPalier, NumeroEleve]", "[NumeroService]", "[NumeroNiveauDAcquisition]",
      "[NumeroPalier]"},
     {"NumeroEleve -> TXiEleve", "(null_ok) NumeroNiveauDAcquisition -> TXiNiveauDAcquisition",
      "NumeroPalier -> TXiPalier", "NumeroPilierDeCompetence -> TXiPilierDeCompetence",
      "(null_ok) NumeroService -> TXiService"}},
    {"TXiRelationEleveCompetence",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "NumeroCompetence:Cardinal", "NumeroRelationElevePilier:Cardinal",
      "NumeroNiveauDAcquisition:Cardinal", "DateEvaluation:TDateTime", "Importee:Boolean",
      "GenreIndividu:TypeGenreIndividu", "NumeroIndividu:Cardinal"},
     {"unique [Ident]", "unique [NumeroEleve, NumeroCompetence, NumeroRelationElevePilier]",
      "[NumeroCompetence, NumeroEleve]", "[NumeroRelationElevePilier, NumeroEleve, NumeroCompetence]",
      "[NumeroNiveauDAcquisition]", "[GenreIndividu, NumeroIndividu]"},
     {"NumeroCompetence -> TXiCompetence", "NumeroEleve -> TXiEleve",
      "(null_ok) NumeroNiveauDAcquisition -> TXiNiveauDAcquisition",
      "NumeroRelationElevePilier -> TXiRelationElevePilierDeCompetence",
      "(null_ok) NumeroIndividu -> Table du genre GenreIndividu"}},
    {"TXiRelationEleveElementPilier",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "NumeroElementPilier:Cardinal", "NumeroRelationElevePilier:Cardinal",
      "NumeroNiveauDAcquisition:Cardinal", "Date:TDateTime", "Observation:string"},
     {"unique [Ident]", "unique [NumeroEleve, NumeroElementPilier, NumeroRelationElevePilier]",
      "[NumeroRelationElevePilier, NumeroElementPilier, NumeroEleve]", "[NumeroElementPilier]",
      "[NumeroNiveauDAcquisition]"},
     {"NumeroElementPilier -> TXiElementPilierDeCompetence", "NumeroEleve -> TXiEleve",
      "(null_ok) NumeroNiveauDAcquisition -> TXiNiveauDAcquisition",
      "NumeroRelationElevePilier -> TXiRelationElevePilierDeCompetence"}},
    {"TXiInfosBrevetEleve",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "NumeroPalier:Cardinal", "NumeroRelationElevePilier:Cardinal",
      "EvaluationA2LangueRegionale:Cardinal", "NumeroAvisChefDEtablissement:Cardinal",
      "NumeroNiveauDAcquisitionSocle:Cardinal", "DateAttestationSocle:TDateTime"},
     {"unique [Ident]", "unique [NumeroEleve, NumeroPalier]", "[NumeroAvisChefDEtablissement]",
      "[NumeroNiveauDAcquisitionSocle]", "[NumeroPalier]", "[NumeroRelationElevePilier]"},
     {"(null_ok) NumeroAvisChefDEtablissement -> TXiAvisChefDEtablissement", "NumeroEleve -> TXiEleve",
      "(null_ok) NumeroNiveauDAcquisitionSocle -> TXiNiveauDAcquisition", "NumeroPalier -> TXiPalier",
      "(null_ok) NumeroRelationElevePilier -> TXiRelationElevePilierDeCompetence"}},
    {"TXiSousItem",
     {"Ident:Cardinal", "NumeroCompetence:Cardinal", "Libelle:string", "Code:string", "NumeroProfesseur:Cardinal",
      "NumeroPersonnel:Cardinal", "EstReferenceParBO:Boolean", "Ordre:Integer", "Optionnel:Boolean",
      "IdSousItem:string", "DepuisXML:Boolean"},
     {"unique [Ident]", "[NumeroCompetence]", "unique [Libelle, NumeroCompetence]", "filtre [Code]",
      "unique [NumeroCompetence, Ordre]", "unique [IdSousItem]", "[Ordre]"},
     {"(null_ok) NumeroCompetence -> TXiCompetence"}},
    {"TXiRelationEleveSousItem",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "NumeroSousItem:Cardinal", "NumeroRelationElevePilier:Cardinal",
      "NumeroNiveauDAcquisition:Cardinal", "Date:TDateTime", "GenreIndividu:TypeGenreIndividu",
      "NumeroIndividu:Cardinal"},
     {"unique [Ident]", "unique [NumeroEleve, NumeroSousItem, NumeroRelationElevePilier]",
      "[NumeroRelationElevePilier, NumeroSousItem, NumeroEleve]", "[NumeroNiveauDAcquisition]",
      "[GenreIndividu, NumeroIndividu]", "[NumeroSousItem]"},
     {"NumeroEleve -> TXiEleve", "(null_ok) NumeroNiveauDAcquisition -> TXiNiveauDAcquisition",
      "NumeroRelationElevePilier -> TXiRelationElevePilierDeCompetence", "NumeroSousItem -> TXiSousItem",
      "(null_ok) NumeroIndividu -> Table du genre GenreIndividu"}},
};
// clang-format on

TEST(DeclarationsCompetences, CommeDecrites)
{
  VerifierDeclarations(cAttenduesCompetences);
}

} // namespace

} // namespace kol::data_test

// The declarations of the teachers and the classes against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesProfesseurClasse[] = {
    {"TXiProfesseur",
     {"Ident:Cardinal", "Nom:string", "Prenom:string", "AbreviationNom:string", "Infos:string",
      "NombreDOccurences:Integer", "NumeroCivilite:Cardinal", "NumeroDiscipline:Cardinal", "NumeroIndividu:string",
      "NumeroStatut:Cardinal", "QuotiteAnnuelle:TypeDuree", "QuotiteService:TypeDuree",
      "QuotiteServiceRendu:TypeDuree", "MaxHeuresServices:TypeDuree", "OccupationPonderee:TypeDuree",
      "AHE:TypeDuree", "Decharge:TypeDuree", "DureeRestante:TypeDuree", "EstExtrait:Boolean",
      "RemplacantPotentiel:Boolean", "NombreHeuresP1:Cardinal", "DemiJourneesAbsence:Cardinal",
      "DateNaissance:TDateTime", "NumeroVilleNaissance:Cardinal", "Diplome:string", "NumeroEtablissementVS:Cardinal",
      "Commentaire:string", "NumeroInsee:string", "DateEntreeEchelon:TDateTime", "NoteInspection:Double",
      "NumeroInspecteur:Cardinal", "NumeroMatierePref:Cardinal", "NumeroAutorisation:Cardinal",
      "NumeroContraintes:Cardinal", "NumeroCoordonnees:Cardinal", "NumeroReriRuz:Cardinal",
      "NumeroAuthentifiant:Cardinal", "NumeroAuthentifiantENT:Cardinal", "NumeroAuthentifiantMarvik:Cardinal",
      "NumeroAuthentifiantCAS:Cardinal", "NomJeuneFille:string", "NumeroGrade:Cardinal", "EchelonGrade:Cardinal",
      "NumeroModaliteAffectation:Cardinal", "NumeroModaliteService:Cardinal", "NumeroFonctionProf:Cardinal",
      "NumeroNatureSupport:Cardinal", "NumeroDisciplineRecrut:Cardinal", "Support:TypeSupport",
      "DateGrade:TDateTime", "DateAffectation:TDateTime", "DateInspection:TDateTime", "NumeroGeneration:Cardinal",
      "NUMEN:string", "ParametresInternet:string", "ConsultationCDTAutorisee:Boolean", "CodeProfesseur:string",
      "DateDerniereTentativeAuthentification:TDateTime", "TentativeConnexionCompteAvecEchec:array",
      "DestinataireInfosGenerales:Boolean", "DestinataireInfosParent:Boolean"},
     {"unique [Ident]", "unique [Nom, Prenom]", "[!EstExtrait, Nom, Prenom]", "[DureeRestante]", "[Nom]", "[NUMEN]",
      "[NumeroAuthentifiant]", "[NumeroAuthentifiantCAS]", "[NumeroAuthentifiantENT]", "[NumeroAuthentifiantMarvik]",
      "[NumeroAutorisation]", "[NumeroCivilite]", "[NumeroContraintes]", "[NumeroCoordonnees]", "[NumeroDiscipline]",
      "[NumeroDisciplineRecrut]", "[NumeroEtablissementVS]", "[NumeroFonctionProf]", "[NumeroGrade]",
      "[NumeroInspecteur]", "[NumeroReriRuz]", "[NumeroMatierePref]", "[NumeroModaliteAffectation]",
      "[NumeroModaliteService]", "[NumeroNatureSupport]", "[NumeroStatut]", "[NumeroVilleNaissance]"},
     {"NumeroAuthentifiant -> TXiAuthentifiant", "(null_ok) NumeroAuthentifiantCAS -> TXiAuthentifiant",
      "NumeroAuthentifiantENT -> TXiAuthentifiant", "NumeroAuthentifiantMarvik -> TXiAuthentifiant",
      "NumeroAutorisation -> TXiAutorisationProfesseur", "(null_ok) NumeroCivilite -> TXiCivilite",
      "NumeroContraintes -> TXiContraintesProfesseur", "(null_ok) NumeroCoordonnees -> TXiCoordonnees",
      "(null_ok) NumeroDiscipline -> TXiDiscipline", "(null_ok) NumeroDisciplineRecrut -> TXiDiscipline",
      "(null_ok) NumeroEtablissementVS -> TXiEtablissement", "(null_ok) NumeroFonctionProf -> TXiFonctionProf",
      "(null_ok) NumeroGrade -> TXiGrade", "(null_ok) NumeroInspecteur -> TXiInspecteurPedagogique",
      "(null_ok) NumeroReriRuz -> TXiReriRuz", "NumeroMatierePref -> TXiMatiere",
      "(null_ok) NumeroModaliteAffectation -> TXiModaliteAffectation",
      "(null_ok) NumeroModaliteService -> TXiModaliteService", "(null_ok) NumeroNatureSupport -> TXiNatureSupport",
      "NumeroStatut -> TXiStatut", "(null_ok) NumeroVilleNaissance -> TXiVille"}},
    {"TXiClasse",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationClasse", "Nom:string", "NumeroCalendrier:Cardinal",
      "GenreNotation:TypeGenreNotation", "NumeroNiveau:Cardinal", "NumeroProfPrincipal:Cardinal",
      "NumeroProfPrincipal2:Cardinal", "BulletinPersonnalise:Boolean", "RelevePersonnalise:Boolean",
      "NumeroExamenScolaire:Cardinal", "NumeroFiliere:Cardinal", "Infos:string", "Effectif:Cardinal",
      "NumeroDivisionGEP:Cardinal", "NomDivisionGEP:string", "NumeroEtablissementBase:Cardinal",
      "NumeroContraintes:Cardinal", "Couleur:Integer", "DatesSaisieOrientations:array",
      "PublierSaisieOrientations:array", "PublierBrevet:Boolean", "DatePublierBrevet:TDateTime",
      "PublierCompetence:Boolean", "DatePublierCompetence:TDateTime", "NumeroMaquetteReleve:Cardinal",
      "SuffixePourGroupe:string", "EstExtrait:Boolean", "EstExtraitPostBac:Boolean", "Visible:Boolean"},
     {"unique [Ident]", "unique [Nom]", "[!Visible, !EstExtrait, Nom]", "[NumeroProfPrincipal]",
      "[NumeroProfPrincipal2]", "[NumeroDivisionGEP]", "filtre [OrigineCreation]", "[NumeroCalendrier]",
      "[NumeroContraintes]", "[NumeroEtablissementBase]", "[NumeroExamenScolaire]", "[NumeroFiliere]",
      "[NumeroMaquetteReleve]", "[NumeroNiveau]"},
     {"(null_ok) NumeroCalendrier -> TXiCalendrier", "NumeroContraintes -> TXiContraintesClasse",
      "(null_ok) NumeroDivisionGEP -> TXiDivisionGEP", "NumeroEtablissementBase -> TXiEtablissementBase",
      "(null_ok) NumeroExamenScolaire -> TXiExamenScolaire", "(null_ok) NumeroFiliere -> TXiFiliere",
      "NumeroMaquetteReleve -> TXiMaquetteReleve", "(null_ok) NumeroNiveau -> TXiNiveau",
      "(null_ok) NumeroProfPrincipal -> TXiProfesseur", "(null_ok) NumeroProfPrincipal2 -> TXiProfesseur"}},
};
// clang-format on

TEST(DeclarationsProfesseurClasse, CommeDecrites)
{
  VerifierDeclarations(cAttenduesProfesseurClasse);
}

} // namespace

} // namespace kol::data_test

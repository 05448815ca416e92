// The declarations of the punishment, sanction, resource-absence, cancellation, exemption and course-label tables
// against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesVieScolaire[] = {
    {"TXiNaturePunition",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationNaturePunition", "Libelle:string",
      "GenrePunition:TypeGenrePunition", "NumeroLettreType:Cardinal", "NumeroSMSType:Cardinal"},
     {"unique [Ident]", "unique [Libelle]", "unique [GenrePunition, Libelle]", "filtre [OrigineCreation]",
      "[NumeroLettreType]", "[NumeroSMSType]"},
     {"(null_ok) NumeroLettreType -> TXiLettreType", "(null_ok) NumeroSMSType -> TXiSMSType"}},
    {"TXiPunition",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "NumeroNaturePunition:Cardinal", "DateDemande:TDateTime",
      "NumeroPersonnelDemandeur:Cardinal", "NumeroProfesseurDemandeur:Cardinal", "NumeroObjetDossier:Cardinal",
      "Circonstance:string", "CommentaireDemande:string", "NumeroLettreType:Cardinal", "NumeroSMSType:Cardinal",
      "LettreEnvoyee:Boolean", "SMSEnvoye:Boolean", "PlaceExclusion:Cardinal", "NumeroMatiere:Cardinal",
      "DureePunition:Cardinal", "RetenueMultiple:Boolean"},
     {"unique [Ident]", "[NumeroEleve, DateDemande]", "[NumeroEleve, NumeroNaturePunition, DateDemande]",
      "[NumeroEleve, NumeroNaturePunition, PlaceExclusion]", "[NumeroNaturePunition, DateDemande, NumeroEleve]",
      "[NumeroLettreType]", "[NumeroMatiere]", "[NumeroObjetDossier]", "[NumeroPersonnelDemandeur]",
      "[NumeroProfesseurDemandeur]", "[NumeroSMSType]"},
     {"NumeroNaturePunition -> TXiNaturePunition", "(null_ok) NumeroEleve -> TXiEleve",
      "(null_ok) NumeroLettreType -> TXiLettreType", "(null_ok) NumeroMatiere -> TXiMatiere",
      "(null_ok) NumeroObjetDossier -> TXiObjetDossier", "(null_ok) NumeroPersonnelDemandeur -> TXiPersonnel",
      "(null_ok) NumeroProfesseurDemandeur -> TXiProfesseur", "(null_ok) NumeroSMSType -> TXiSMSType"}},
    {"TXiNatureSanction",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationNatureSanction", "Libelle:string",
      "GenreSanction:TypeGenreSanction", "NumeroLettreType:Cardinal", "NumeroSMSType:Cardinal"},
     {"unique [Ident]", "unique [Libelle]", "unique [GenreSanction, Libelle]", "filtre [OrigineCreation]",
      "[NumeroLettreType]", "[NumeroSMSType]"},
     {"(null_ok) NumeroLettreType -> TXiLettreType", "(null_ok) NumeroSMSType -> TXiSMSType"}},
    {"TXiSanction",
     {"Ident:Cardinal", "DateDemande:TDateTime", "NumeroObjetDossier:Cardinal", "NumeroNatureSanction:Cardinal",
      "NumeroEleve:Cardinal", "NumeroPersonnel:Cardinal", "DateDebut:TDateTime", "DateFin:TDateTime",
      "Commentaire:string", "Duree:Single", "GenreDuree:TypeGenreDureeSanction", "DemiJourneeDebut:TypeDemiJournee",
      "NumeroLettreType:Cardinal", "NumeroSMSType:Cardinal", "LettreEnvoyee:Boolean", "SMSEnvoye:Boolean"},
     {"unique [Ident]", "[NumeroEleve, DateDemande]", "[NumeroEleve, NumeroNatureSanction]", "[NumeroLettreType]",
      "[NumeroNatureSanction]", "[NumeroObjetDossier]", "[NumeroPersonnel]", "[NumeroSMSType]"},
     {"NumeroNatureSanction -> TXiNatureSanction", "NumeroObjetDossier -> TXiObjetDossier",
      "(null_ok) NumeroEleve -> TXiEleve", "(null_ok) NumeroLettreType -> TXiLettreType",
      "(null_ok) NumeroPersonnel -> TXiPersonnel", "(null_ok) NumeroSMSType -> TXiSMSType"}},
    {"TXiReportPunition",
     {"Ident:Cardinal", "DateReport:TDateTime", "PlaceReport:Cardinal", "NumeroLieuDossier:Cardinal",
      "NumeroPersonnelSurveillant:Cardinal", "NumeroProfesseurSurveillant:Cardinal", "Etat:TypeEtatPunition"},
     {"unique [Ident]", "[DateReport, PlaceReport]", "[NumeroLieuDossier]", "[NumeroPersonnelSurveillant]",
      "[NumeroProfesseurSurveillant]"},
     {"(null_ok) NumeroLieuDossier -> TXiLieuDossier", "(null_ok) NumeroPersonnelSurveillant -> TXiPersonnel",
      "(null_ok) NumeroProfesseurSurveillant -> TXiProfesseur"}},
    {"TXiProgrammationPunition",
     {"Ident:Cardinal", "NumeroPunition:Cardinal", "DateExecution:TDateTime", "PlaceExecution:Cardinal",
      "DureeExecution:TypeDuree", "NumeroLieuDossier:Cardinal", "NumeroPersonnelSurveillant:Cardinal",
      "NumeroProfesseurSurveillant:Cardinal", "DateRealisation:TDateTime", "Etat:TypeEtatPunition",
      "Commentaire:string", "NumeroReportPunition:Cardinal"},
     {"unique [Ident]", "[NumeroPunition, DateExecution, PlaceExecution]", "[NumeroLieuDossier]",
      "[NumeroPersonnelSurveillant]", "[NumeroProfesseurSurveillant]", "[NumeroReportPunition]"},
     {"NumeroPunition -> TXiPunition", "(null_ok) NumeroLieuDossier -> TXiLieuDossier",
      "(null_ok) NumeroPersonnelSurveillant -> TXiPersonnel",
      "(null_ok) NumeroProfesseurSurveillant -> TXiProfesseur",
      "(null_ok) NumeroReportPunition -> TXiReportPunition"}},
    {"TXiMotifAbsenceRessource",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationMotifAbsenceRessource", "CouleurMotif:Integer",
      "StatutMotif:array", "Libelle:string", "StatutDEP:TypeStatutDEP"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]"},
     {}},
    {"TXiAbsenceRessource",
     {"Ident:Cardinal", "PlaceDebut:Cardinal", "PlaceFin:Cardinal", "NumeroMotif:Cardinal",
      "GenreRessource:TypeGenreRessource", "NumeroRessource:Cardinal", "MemoAbsence:string"},
     {"unique [Ident]", "unique [GenreRessource, NumeroRessource, NumeroMotif, PlaceDebut]",
      "[GenreRessource, NumeroRessource, PlaceDebut, NumeroMotif]", "[GenreRessource, NumeroRessource, PlaceFin]",
      "[GenreRessource, PlaceDebut]", "[GenreRessource, PlaceFin]", "[NumeroMotif]"},
     {"NumeroMotif -> TXiMotifAbsenceRessource", "NumeroRessource -> Table du genre GenreRessource"}},
    {"TXiAnnulationCours",
     {"Ident:Cardinal", "NumeroCours:Cardinal", "GenreCauseAnnulation:TypeCauseAnnulationCours",
      "NumeroCauseAnnulation:Cardinal", "DomaineAnnulation:TypeDomaine"},
     {"unique [Ident]", "unique [NumeroCours, GenreCauseAnnulation, NumeroCauseAnnulation]",
      "[GenreCauseAnnulation, NumeroCauseAnnulation]"},
     {"NumeroCours -> TXiCours", "NumeroCauseAnnulation -> Table du genre GenreCauseAnnulation"}},
    {"TXiRelationCoursSubstitut",
     {"Ident:Cardinal", "NumeroCoursNormal:Cardinal", "NumeroCoursSubstitut:Cardinal", "Domaine:TypeDomaine"},
     {"unique [Ident]", "unique [NumeroCoursNormal, NumeroCoursSubstitut]",
      "[NumeroCoursSubstitut, NumeroCoursNormal]"},
     {"NumeroCoursNormal -> TXiCours", "NumeroCoursSubstitut -> TXiCours"}},
    {"TXiRelationAbsenceRessourceProf",
     {"Ident:Cardinal", "NumeroAbsenceRessource:Cardinal", "NumeroProf:Cardinal"},
     {"unique [Ident]", "unique [NumeroAbsenceRessource, NumeroProf]", "unique [NumeroProf, NumeroAbsenceRessource]"},
     {"NumeroAbsenceRessource -> TXiAbsenceRessource", "NumeroProf -> TXiProfesseur"}},
    {"TXiInfosDemandeRemplacement",
     {"Ident:Cardinal", "NumeroAnnulation:Cardinal", "SemaineRemplacement:Cardinal", "NumeroProfesseur:Cardinal",
      "EstProfesseurExclu:Boolean", "NumeroLettreEnvoyee:Cardinal"},
     {"unique [Ident]", "unique [NumeroAnnulation, SemaineRemplacement, NumeroProfesseur]",
      "[NumeroLettreEnvoyee]", "[NumeroProfesseur]"},
     {"NumeroAnnulation -> TXiAnnulationCours", "NumeroProfesseur -> TXiProfesseur",
      "(null_ok) NumeroLettreEnvoyee -> TXiLettreEnvoyee"}},
    {"TXiDispense",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "NumeroMatiere:Cardinal", "DateDebut:TDateTime",
      "DateFin:TDateTime", "Commentaire:string"},
     {"unique [Ident]", "unique [NumeroEleve, NumeroMatiere, DateDebut, DateFin]", "[NumeroMatiere]"},
     {"NumeroEleve -> TXiEleve", "NumeroMatiere -> TXiMatiere"}},
    {"TXiEtiquetteCours",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationEtiquetteCours", "Raison:string", "Code:string",
      "Libelles:array"},
     {"unique [Ident]", "unique [Raison]", "filtre [OrigineCreation]"},
     {}},
    {"TXiRelationCoursEtiquette",
     {"Ident:Cardinal", "NumeroCours:Cardinal", "NumeroEtiquetteCours:Cardinal", "Semaine:Cardinal"},
     {"unique [Ident]", "[NumeroCours, NumeroEtiquetteCours, Semaine]", "[NumeroEtiquetteCours, NumeroCours, Semaine]",
      "unique [NumeroCours, Semaine]"},
     {"NumeroCours -> TXiCours", "NumeroEtiquetteCours -> TXiEtiquetteCours"}},
};
// clang-format on

TEST(DeclarationsVieScolaire, CommeDecrites)
{
  VerifierDeclarations(cAttenduesVieScolaire);
}

TEST(DeclarationsVieScolaire, ArticlesIntegresSurUneBaseNeuveSeulement)
{
  const TypeArticlesIntegres cas[] = {
      {"TXiNaturePunition", 4}, {"TXiNatureSanction", 6}, {"TXiMotifAbsenceRessource", 15}, {"TXiEtiquetteCours", 17}};
  VerifierArticlesIntegres(cas);
}

} // namespace

} // namespace kol::data_test

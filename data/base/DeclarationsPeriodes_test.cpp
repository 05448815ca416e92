// The declarations of the marking periods, report-card layouts, generic appreciations, pupils' subjects and the
// history tables against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesPeriodes[] = {
    {"TXiPeriodeNotation",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationPeriodeNotation", "Libelle:string", "Abreviation:string",
      "InfosPeriodeNotation:TypePeriodeDeNotation", "Modifiable:Boolean", "DateDebut:TDateTime", "DateFin:TDateTime"},
     {"unique [Ident]", "unique [Libelle]", "[!Modifiable, Libelle]", "[InfosPeriodeNotation]",
      "filtre [OrigineCreation]", "[Modifiable, Libelle]"},
     {}},
    {"TXiBulletin",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationBulletin", "Nom:string", "Titre:string",
      "AfficherEnTete:Boolean", "NomEntete:string", "AfficherNaissance:Boolean", "Afficher2ndPrenom:Boolean",
      "AfficherNoNational:Boolean", "AfficherPhotoEleve:Boolean", "AfficherRegime:Boolean",
      "AfficherRedoublant:Boolean", "AfficherEtabPrecedent:Boolean", "AfficherEffectif:Boolean", "AfficherMEF:Boolean",
      "AfficherProfPrincipal:Boolean", "AfficherDateConseil:Boolean",
      "AfficherDestinataire:TypeAffichageDestinataire", "DestinataireNomPlusPrenom:Boolean",
      "DestinataireFormatEnveloppe:Boolean", "AfficherDateDuJour:Boolean", "AfficherMention:Boolean",
      "TexteMention:string", "AjoutMentionNoDePage:Boolean", "AfficherVolumeHoraire:Boolean",
      "AfficherCoefficient:Boolean", "AfficherNombreDevoirs:Boolean", "AfficherMoyenneEleve:Boolean",
      "GriserLaColonne:Boolean", "AfficherMoyenneEleveEnGras:Boolean", "AfficherNbPointsEleve:Boolean",
      "AfficherMoyenneClasse:Boolean", "AfficherMoyenneInfSup:Boolean", "AfficherRappelMoyenne:Boolean",
      "AfficherMoyenneAnnuelle:Boolean", "AfficherClassementEleve:Boolean", "EvolutionEleve:TypeEvolutionEleve",
      "AfficherMoyenneGenerale:Boolean", "Appreciations:array", "NombreAppreciations:Cardinal",
      "AfficherMoyenneSupInf_Classe:Boolean", "AfficherRepartitionMoyenne_Classe:Boolean",
      "AfficherAbsences_Pied:Boolean", "AfficherAbsencesInjustifiees_Pied:Boolean", "AfficherRetards_Pied:Boolean",
      "AfficherCadreAdresse:Boolean", "AfficherHCoursManquees_Pied:Boolean",
      "ParamAffPunitions:TypeParamPunitionsBulletin", "ParamAffSanctions:TypeParamSanctionsBulletin",
      "OrientationVisible:array", "AppreciationsGenerales:array", "NombreAppreciationsGenerales:Cardinal",
      "ASSR:TypeIntituleBulletin", "B2I:TypeIntituleBulletin", "AFPS:TypeIntituleBulletin",
      "AffichageCompetence:TypeAffichageCompetence", "AfficherItemsValides:Boolean", "AfficherEvaluations:Boolean",
      "AfficherResponsable:Boolean", "NomSignataire:string", "AfficherSignature:Boolean",
      "AfficherNomCoSignataire:Boolean", "NomCoSignataire:string", "AfficherCoSignature:Boolean",
      "AffichageAbsenceBulletinClasse:TypeAffichageAbsencePourBulletinClasse",
      "AfficherOrientationComplete:Boolean", "AfficherNombreAbsenceInternat:Boolean",
      "AfficherNombreAbsenceDemiPension:Boolean", "AfficherCachetEtablissement:Boolean",
      "OrientationPortrait:Boolean", "EsthetiqueBulletin:array", "AfficherECTS:Boolean", "NumeroEntete:Cardinal"},
     {"unique [Ident]", "unique [Nom]", "filtre [OrigineCreation]", "[NumeroEntete]"},
     {"NumeroEntete -> TXiEntete"}},
    {"TXiFamilleGenerique",
     {"Ident:Cardinal", "Genre:TypeGenreFamilleGenerique", "NumeroProfesseur:Cardinal", "Libelle:string"},
     {"unique [Ident]", "unique [Genre, Libelle, NumeroProfesseur]", "[NumeroProfesseur]"},
     {"(null_ok) NumeroProfesseur -> TXiProfesseur"}},
    {"TXiAppreciationGenerique",
     {"Ident:Cardinal", "NumeroFamilleGenerique:Cardinal", "Libelle:string", "NumeroProfesseur:Cardinal"},
     {"unique [Ident]", "unique [NumeroFamilleGenerique, NumeroProfesseur, Libelle]", "[NumeroProfesseur]"},
     {"NumeroFamilleGenerique -> TXiFamilleGenerique", "(null_ok) NumeroProfesseur -> TXiProfesseur"}},
    {"TXiRelationMatiereEleve",
     {"Ident:Cardinal", "NumeroMatiere:Cardinal", "NumeroEleve:Cardinal", "Ordre:Cardinal",
      "GenreAnnee:TypeGenreAnnee", "ModaliteDElection:TypeModaliteDElection"},
     {"unique [Ident]", "unique [GenreAnnee, NumeroEleve, NumeroMatiere]", "unique [GenreAnnee, NumeroEleve, Ordre]",
      "[GenreAnnee, NumeroMatiere, NumeroEleve]", "[NumeroMatiere, GenreAnnee, NumeroEleve, Ordre]", "[NumeroEleve]"},
     {"NumeroEleve -> TXiEleve", "NumeroMatiere -> TXiMatiere"}},
    {"TXiEleveHistorique",
     {"Ident:Cardinal", "Nom:string", "Prenom:string", "DateDeNaissance:TDateTime", "NumeroNational:string"},
     {"unique [Ident]", "unique [Nom, Prenom, DateDeNaissance]"},
     {}},
    {"TXiAnneePrecedente",
     {"Ident:Cardinal", "Libelle:string", "PremiereDate:TDateTime", "DerniereDate:TDateTime"},
     {"unique [Ident]", "unique [Libelle]"},
     {}},
    {"TXiBasesProfesseurs",
     {"Ident:Cardinal", "NumeroProfesseur:Cardinal", "NoGeneration:Cardinal", "Vecteur:TypeVecteurBaseProfesseur",
      "InfosRecuperees:array"},
     {"unique [Ident]", "unique [NumeroProfesseur, NoGeneration, InfosRecuperees[ExportBaseProfesseur].Date]",
      "[NumeroProfesseur, !InfosRecuperees[ImportBaseProfesseur].Date]", "[NumeroProfesseur]"},
     {"NumeroProfesseur -> TXiProfesseur"}},
    {"TXiClasseHistorique",
     {"Ident:Cardinal", "Nom:string", "NumeroNiveau:Cardinal"},
     {"unique [Ident]", "unique [Nom]", "[NumeroNiveau]"},
     {"NumeroNiveau -> TXiNiveau"}},
    {"TXiHistorique",
     {"Ident:Cardinal", "IdentHistoriquePere:Cardinal", "EstPere:Boolean", "Annee:Cardinal",
      "GenreEleveHistorique:TypeGenreEleveHistorique", "NumeroEleve:Cardinal", "NumeroMatiere:Cardinal",
      "NumeroMetaMatiere:Cardinal", "GenreProfesseurHistorique:TypeGenreProfesseurHistorique",
      "NumeroProfesseur:Cardinal", "NumeroEtablissement:Cardinal", "GenreClasseHistorique:TypeGenreClasseHistorique",
      "NumeroClasse:Cardinal", "NumeroNiveau:Cardinal", "Occurrence:Cardinal", "MoyenneEleve:Word",
      "MoyenneClasse:Word"},
     {"unique [Ident]",
      "unique [Annee, NumeroNiveau, !GenreEleveHistorique, NumeroEleve, NumeroMetaMatiere, NumeroMatiere, "
      "!GenreProfesseurHistorique, NumeroProfesseur, !GenreClasseHistorique, NumeroClasse]",
      "[!GenreEleveHistorique, NumeroEleve, NumeroNiveau, NumeroMetaMatiere, NumeroMatiere, "
      "!GenreProfesseurHistorique, NumeroProfesseur, !GenreClasseHistorique, NumeroClasse, !Annee]",
      "[IdentHistoriquePere, !EstPere, Ident]", "[!GenreEleveHistorique, NumeroEleve, !Annee]",
      "[!GenreClasseHistorique, NumeroClasse, Annee]", "[NumeroEtablissement]", "[NumeroMatiere]",
      "[NumeroMetaMatiere]", "[NumeroNiveau]", "[GenreProfesseurHistorique, NumeroProfesseur]"},
     {"(null_ok) NumeroEtablissement -> TXiEtablissement", "(par_ident, null_ok) IdentHistoriquePere -> TXiHistorique",
      "(null_ok) NumeroMatiere -> TXiMatiere", "(null_ok) NumeroMetaMatiere -> TXiMetaMatiere",
      "(null_ok) NumeroNiveau -> TXiNiveau", "(null_ok) NumeroClasse -> Table du genre GenreClasseHistorique",
      "NumeroEleve -> Table du genre GenreEleveHistorique",
      "(null_ok) NumeroProfesseur -> Table du genre GenreProfesseurHistorique"}},
};
// clang-format on

TEST(DeclarationsPeriodes, CommeDecrites)
{
  VerifierDeclarations(cAttenduesPeriodes);
}

} // namespace

} // namespace kol::data_test

// The declarations of the guardians and their links to pupils, the pupil files with their vocabularies and elements,
// and the infirmary, against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesResponsables[] = {
    {"TXiProfession",
     {"Ident:Cardinal", "LibelleLong:string", "LibelleCourt:string", "CodeSconet:string"},
     {"unique [Ident]", "unique [LibelleLong]", "[CodeSconet]"},
     {}},
    {"TXiSituation",
     {"Ident:Cardinal", "LibelleLong:string", "LibelleCourt:string", "CodeSconet:string"},
     {"unique [Ident]", "unique [LibelleLong]", "[CodeSconet]"},
     {}},
    {"TXiResponsable",
     {"Ident:Cardinal", "Nom:string", "Prenoms:string", "NumeroSituation:Cardinal", "NumeroCivilite:Cardinal",
      "EstExtrait:Boolean", "NumeroProfession:Cardinal", "IdPrv:Cardinal", "EstDelegue:Boolean",
      "DestinataireInfosGenerales:Boolean", "NbEnfantsACharge:Cardinal", "NbEnfantsSecondDegre:Cardinal",
      "NbEnfantsEtablissement:Cardinal", "NumeroCoordonnees:Cardinal", "NumeroAuthentifiant:Cardinal",
      "NumeroAuthentifiantENT:Cardinal", "NumeroAuthentifiantCAS:Cardinal", "NumeroReriRuz:Cardinal"},
     {"unique [Ident]", "unique [Nom, Prenoms, NumeroCivilite, NumeroCoordonnees]", "filtre [IdPrv]",
      "[NumeroAuthentifiantENT]", "[NumeroAuthentifiant]", "[NumeroAuthentifiantCAS]", "[NumeroCivilite]",
      "[NumeroCoordonnees]", "[NumeroReriRuz]", "[NumeroProfession]", "[NumeroSituation]"},
     {"NumeroAuthentifiant -> TXiAuthentifiant", "(null_ok) NumeroAuthentifiantCAS -> TXiAuthentifiant",
      "NumeroAuthentifiantENT -> TXiAuthentifiant", "(null_ok) NumeroCivilite -> TXiCivilite",
      "(null_ok) NumeroCoordonnees -> TXiCoordonnees", "(null_ok) NumeroReriRuz -> TXiReriRuz",
      "(null_ok) NumeroProfession -> TXiProfession", "(null_ok) NumeroSituation -> TXiSituation"}},
    {"TXiLienParente",
     {"Ident:Cardinal", "LibelleLong:string", "LibelleCourt:string", "CodeSconet:string"},
     {"unique [Ident]", "unique [LibelleLong]", "[CodeSconet]"},
     {}},
    {"TXiRelationEleveResponsable",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "NumeroResponsable:Cardinal", "NumeroLienParente:Cardinal",
      "DestinataireBulletin:Boolean", "DestinataireInfosEleve:Boolean", "DestinataireInfosProfesseur:Boolean",
      "DestinataireInfosRencontre:Boolean", "ResponsableLegal:Cardinal", "AccesEspaceParents:Boolean"},
     {"unique [Ident]", "unique [NumeroEleve, NumeroResponsable]", "[NumeroResponsable, NumeroEleve]",
      "filtre [NumeroEleve, ResponsableLegal]", "[NumeroLienParente]"},
     {"NumeroEleve -> TXiEleve", "(null_ok) NumeroLienParente -> TXiLienParente",
      "NumeroResponsable -> TXiResponsable"}},
    {"TXiActeurDossier",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationActeurDossier", "Nom:string"},
     {"unique [Ident]", "unique [Nom]", "filtre [OrigineCreation]"},
     {}},
    {"TXiLieuDossier",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationLieuDossier", "GenreLieu:TypeGenreLieuDossier",
      "Nom:string"},
     {"unique [Ident]", "unique [GenreLieu, Nom]", "filtre [OrigineCreation]"},
     {}},
    {"TXiObjetDossier",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationObjetDossier",
      "GenreCategorieDossier:TypeGenreCategorieDossier", "Libelle:string", "DossierObligatoire:Boolean",
      "Couleur:Integer"},
     {"unique [Ident]", "unique [GenreCategorieDossier, Libelle]", "filtre [OrigineCreation]"},
     {}},
    {"TXiDossier",
     {"Ident:Cardinal", "GenreCategorieDossier:TypeGenreCategorieDossier", "NumeroEleve:Cardinal",
      "NumeroObjetDossier:Cardinal", "NumeroPersonnel:Cardinal", "NumeroProfesseur:Cardinal",
      "NumeroLieuDossier:Cardinal", "NumeroVictime:Cardinal", "NumeroTemoin:Cardinal", "DateDossier:TDateTime",
      "Commentaire:string", "Deploye:Boolean", "PublicationWeb:Boolean", "EstExtrait:Boolean"},
     {"unique [Ident]", "[NumeroEleve, DateDossier]", "[!EstExtrait, NumeroEleve, DateDossier]",
      "[!EstExtrait, DateDossier, NumeroEleve]", "[NumeroTemoin]", "[NumeroVictime]", "[NumeroLieuDossier]",
      "[NumeroObjetDossier]", "[NumeroPersonnel]", "[NumeroProfesseur]"},
     {"NumeroEleve -> TXiEleve", "NumeroObjetDossier -> TXiObjetDossier",
      "(null_ok) NumeroVictime -> TXiActeurDossier", "(null_ok) NumeroTemoin -> TXiActeurDossier",
      "(null_ok) NumeroLieuDossier -> TXiLieuDossier", "(null_ok) NumeroPersonnel -> TXiPersonnel",
      "(null_ok) NumeroProfesseur -> TXiProfesseur"}},
    {"TXiElementDossier",
     {"Ident:Cardinal", "NumeroDossier:Cardinal", "GenreElement:TypeGenreElementDossier",
      "NumeroElement:Cardinal", "PublicationWeb:Boolean"},
     {"unique [Ident]", "[NumeroDossier]", "[GenreElement, NumeroElement]"},
     {"NumeroDossier -> TXiDossier", "NumeroElement -> Table du genre GenreElement"}},
    {"TXiActeMedical",
     {"Ident:Cardinal", "Libelle:string"},
     {"unique [Ident]", "unique [Libelle]"},
     {}},
    {"TXiSymptomeMedical",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationSymptomeMedical", "Libelle:string"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]"},
     {}},
    {"TXiInfoMedicale",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationInfoMedicale", "Libelle:string",
      "TypeInfo:TypeGenreInfoMedicale", "Alimentaire:Boolean"},
     {"unique [Ident]", "unique [TypeInfo, Libelle]", "filtre [OrigineCreation]"},
     {}},
    {"TXiPassageInfirmerie",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "HeureDepart:TDateTime", "HeureRetour:TDateTime",
      "NumeroAccompagnateur:Cardinal", "Commentaire:string", "HorsCours:Boolean",
      "NumeroSymptomeMedical:Cardinal", "NumeroActeMedical:Cardinal",
      "TypeIntervention:TypeTypeInterventionInfirmerie", "IssueIntervention:TypeIssueInterventionInfirmerie"},
     {"unique [Ident]", "unique [NumeroEleve, HeureDepart]", "[NumeroEleve, HeureRetour, HeureDepart]",
      "[NumeroActeMedical]", "[NumeroAccompagnateur]", "[NumeroSymptomeMedical]"},
     {"NumeroEleve -> TXiEleve", "(null_ok) NumeroAccompagnateur -> TXiEleve",
      "(null_ok) NumeroSymptomeMedical -> TXiSymptomeMedical", "(null_ok) NumeroActeMedical -> TXiActeMedical"}},
};
// clang-format on

TEST(DeclarationsResponsables, CommeDecrites)
{
  VerifierDeclarations(cAttenduesResponsables);
}

} // namespace

} // namespace kol::data_test

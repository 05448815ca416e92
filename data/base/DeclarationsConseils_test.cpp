// The declarations of the class-council tables and of the timetable constraint, pole and preference tables against
// their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesConseils[] = {
    {"TXiSessionConseil",
     {"Ident:Cardinal", "Libelle:string", "DateDebut:TDateTime", "DateFin:TDateTime", "PlaceRelativeAZrt:Cardinal",
      "PlacesParSequence:Cardinal", "DureeParJour:Cardinal", "JoursDansSession:Cardinal",
      "PlacesDansSession:Cardinal", "DureeParDefaut:Cardinal", "NumeroPeriodeNotation:Cardinal",
      "NbMaxConseils:Cardinal", "ProfsObligatoiresSurAjoutConseil:Boolean"},
     {"unique [Ident]", "unique [Libelle]", "[!DateFin]", "[NumeroPeriodeNotation]"},
     {"NumeroPeriodeNotation -> TXiPeriodeNotation"}},
    {"TXiConseilDeClasse",
     {"Ident:Cardinal", "NumeroSession:Cardinal", "NumeroCours:Cardinal", "ClotureNotes:TDateTime",
      "CouleurConseil:Integer", "EstExtrait:Boolean"},
     {"unique [Ident]", "[NumeroSession, NumeroCours]", "unique [NumeroCours]", "[NumeroSession, !EstExtrait]"},
     {"NumeroCours -> TXiCours", "NumeroSession -> TXiSessionConseil"}},
    {"TXiConvocationConseil",
     {"Ident:Cardinal", "NumeroConseil:Cardinal", "GenreConvoque:TypeGenreConvocationConseil",
      "NumeroConvoque:Cardinal", "EstObligatoire:Boolean"},
     {"unique [Ident]", "unique [GenreConvoque, NumeroConvoque, NumeroConseil]",
      "filtre [NumeroConseil, GenreConvoque]"},
     {"NumeroConseil -> TXiConseilDeClasse", "NumeroConvoque -> Table du genre GenreConvoque"}},
    {"TXiHoraireSession",
     {"Ident:Cardinal", "NumeroSession:Cardinal", "PlaceDansJour:Cardinal", "PositionPlage:TypePositionPlage",
      "Horaire:TDateTime", "AffichageHeure:array"},
     {"unique [Ident]", "unique [NumeroSession, PlaceDansJour, PositionPlage]"},
     {"NumeroSession -> TXiSessionConseil"}},
    {"TXiCoursGenantSession",
     {"Ident:Cardinal", "NumeroSession:Cardinal", "NumeroCours:Cardinal", "Priorite:TypePrioriteCoursGenant"},
     {"unique [Ident]", "unique [NumeroSession, NumeroCours]", "[NumeroCours, NumeroSession]",
      "[NumeroSession, Priorite, NumeroCours]"},
     {"NumeroCours -> TXiCours", "NumeroSession -> TXiSessionConseil"}},
    {"TXiIndisponibiliteConseil",
     {"Ident:Cardinal", "NumeroConseil:Cardinal", "PlaceDebut:Cardinal", "PlaceFin:Cardinal"},
     {"unique [Ident]", "[NumeroConseil, PlaceFin]"},
     {"NumeroConseil -> TXiConseilDeClasse"}},
    {"TXiPrefsOptim",
     {"Ident:Cardinal", "GenreRessource:TypeGenreRessource", "NumeroRessource:Cardinal",
      "Preference:TypePrefAmenagementOptim", "NbTrous:Integer"},
     {"unique [Ident]", "unique [GenreRessource, NumeroRessource]"},
     {"NumeroRessource -> Table du genre GenreRessource"}},
    {"TXiPoleDisciplinaire",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationPoleDisciplinaire", "Libelle:string",
      "NumeroCoordinateur:Cardinal"},
     {"unique [Ident]", "unique [Libelle]", "[NumeroCoordinateur]", "filtre [OrigineCreation]"},
     {"(null_ok) NumeroCoordinateur -> TXiProfesseur"}},
    {"TXiContrainteMatiereClasse",
     {"Ident:Cardinal", "NumeroClasse:Cardinal", "NumeroMatiere1:Cardinal", "NumeroMatiere2:Cardinal",
      "Incompatibilite:TypeIncompatibiliteMatiereClasse", "MaxHeures:Cardinal",
      "GenreSuccessionImposee:TypeGenreSuccessionImposee"},
     {"unique [Ident]", "unique [NumeroClasse, NumeroMatiere1, NumeroMatiere2, Incompatibilite]",
      "[NumeroMatiere1, NumeroMatiere2, NumeroClasse]", "[NumeroClasse, NumeroMatiere2, Incompatibilite]",
      "[NumeroMatiere2]"},
     {"(null_ok) NumeroClasse -> TXiClasse", "NumeroMatiere1 -> TXiMatiere", "NumeroMatiere2 -> TXiMatiere"}},
    {"TXiIndisponibiliteParticipantConseil",
     {"Ident:Cardinal", "NumeroSession:Cardinal", "PlaceDebut:Cardinal", "PlaceFin:Cardinal",
      "GenreParticipant:TypeParticipantConseil", "NumeroParticipant:Cardinal"},
     {"unique [Ident]", "[NumeroSession, GenreParticipant, NumeroParticipant, PlaceFin]",
      "[GenreParticipant, NumeroParticipant]"},
     {"NumeroSession -> TXiSessionConseil", "NumeroParticipant -> Table du genre GenreParticipant"}},
    {"TXiPrioriteRessourceGroupeDeSalles",
     {"Ident:Cardinal", "NumeroGroupeDeSalles:Cardinal", "NumeroRessource:Cardinal",
      "GenreRessource:TypeGenreRessource", "PrioriteRessource:Cardinal"},
     {"unique [Ident]", "unique [NumeroGroupeDeSalles, GenreRessource, NumeroRessource]",
      "[NumeroGroupeDeSalles, GenreRessource, PrioriteRessource]", "[GenreRessource, NumeroRessource]"},
     {"NumeroGroupeDeSalles -> TXiSalle", "NumeroRessource -> Table du genre GenreRessource"}},
    {"TXiSessionRencontre",
     {"Ident:Cardinal", "Libelle:string", "Jour:TDateTime", "DebutSession:Cardinal", "Duree:Cardinal",
      "NumeroPeriodeCalendrier:Cardinal", "DureeRencontreParDefaut:Cardinal",
      "DureeInterRencontresProfesseurs:Cardinal", "DureeInterRencontresResponsables:Cardinal",
      "DoublerDureeRencontreParDefaut:Boolean", "ChoixMatiereRencontre:TypeGenreChoixMatiereRencontre"},
     {"unique [Ident]", "unique [Libelle]", "[NumeroPeriodeCalendrier]"},
     {"NumeroPeriodeCalendrier -> TXiPeriodeCalendrier"}},
    {"TXiRencontre",
     {"Ident:Cardinal", "NumeroSessionRencontre:Cardinal", "NumeroEleve:Cardinal", "NumeroClasse:Cardinal",
      "NumeroProfesseur:Cardinal", "RaisonEchec:Cardinal", "Place:Cardinal", "Duree:Cardinal",
      "MeilleurePlace:Cardinal", "NonUrgence:Integer", "Etat:TypeEtatCours", "VoeuEleve:TypeVoeuRencontre",
      "VoeuProfesseur:TypeVoeuRencontre", "EstExtraite:Boolean", "EstIndispensable:Boolean",
      "CreationManuelle:Boolean"},
     {"unique [Ident]", "[NumeroSessionRencontre, NumeroEleve, NumeroProfesseur]",
      "[NumeroEleve, NumeroSessionRencontre, NumeroProfesseur]",
      "[NumeroProfesseur, NumeroSessionRencontre, NumeroEleve]", "[NumeroClasse, NumeroSessionRencontre]",
      "[NumeroSessionRencontre, !EstExtraite, Etat, NonUrgence]"},
     {"NumeroClasse -> TXiClasse", "NumeroEleve -> TXiEleve", "NumeroProfesseur -> TXiProfesseur",
      "NumeroSessionRencontre -> TXiSessionRencontre"}},
    {"TXiRelationRencontreResponsable",
     {"Ident:Cardinal", "NumeroRencontre:Cardinal", "NumeroResponsable:Cardinal"},
     {"unique [Ident]", "unique [NumeroRencontre, NumeroResponsable]", "[NumeroResponsable, NumeroRencontre]"},
     {"NumeroRencontre -> TXiRencontre", "NumeroResponsable -> TXiResponsable"}},
};
// clang-format on

TEST(DeclarationsConseils, CommeDecrites)
{
  VerifierDeclarations(cAttenduesConseils);
}

} // namespace

} // namespace kol::data_test

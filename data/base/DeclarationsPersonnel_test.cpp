// The declarations of the staff, their relations to resources and the workbook tables against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesPersonnel[] = {
    {"TXiPersonnel",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationPersonnel", "NumeroCivilite:Cardinal", "Nom:string",
      "Prenom:string", "NumeroFonction:Cardinal", "NumeroAuthentifiant:Cardinal", "NumeroAuthentifiantENT:Cardinal",
      "NumeroAuthentifiantCAS:Cardinal", "NumeroCoordonnees:Cardinal", "NumeroAutorisation:Cardinal",
      "AutoriseSanction:Boolean", "PresidentConseil:Boolean", "DestinataireInfosGenerales:Boolean",
      "DestinataireInfosParent:Boolean", "EstExtrait:Boolean", "NumeroReriRuz:Cardinal",
      "NumeroCopieUtilisateur:Cardinal", "EtatLienUtilisateur:TypeEtatLienUtilisateur"},
     {"unique [Ident]", "unique [Nom, Prenom]", "[NumeroFonction, Nom, Prenom]", "[!EstExtrait, Nom, Prenom]",
      "[!AutoriseSanction, NumeroFonction, Nom, Prenom]", "filtre [OrigineCreation]", "[NumeroAuthentifiant]",
      "[NumeroAuthentifiantCAS]", "[NumeroAuthentifiantENT]", "[NumeroAutorisation]", "[NumeroCivilite]",
      "[NumeroCoordonnees]", "[NumeroCopieUtilisateur]", "[NumeroReriRuz]"},
     {"NumeroAuthentifiant -> TXiAuthentifiant", "(null_ok) NumeroAuthentifiantCAS -> TXiAuthentifiant",
      "NumeroAuthentifiantENT -> TXiAuthentifiant", "(null_ok) NumeroAutorisation -> TXiAutorisationPersonnel",
      "(null_ok) NumeroCivilite -> TXiCivilite", "(null_ok) NumeroCoordonnees -> TXiCoordonnees",
      "(null_ok) NumeroCopieUtilisateur -> TXiCopieUtilisateur", "(null_ok) NumeroFonction -> TXiFonctionPersonnel",
      "(null_ok) NumeroReriRuz -> TXiReriRuz"}},
    {"TXiRelationPersonnelRessource",
     {"Ident:Cardinal", "NumeroPersonnel:Cardinal", "GenreRessource:TypeGenreRessource", "NumeroRessource:Cardinal"},
     {"unique [Ident]", "unique [NumeroPersonnel, GenreRessource, NumeroRessource]",
      "[NumeroPersonnel, GenreRessource]", "[NumeroPersonnel]", "[NumeroRessource, GenreRessource]"},
     {"NumeroPersonnel -> TXiPersonnel", "NumeroRessource -> Table du genre GenreRessource"}},
    {"TXiCahierDeTexte",
     {"Ident:Cardinal", "NumeroCours:Cardinal", "Domaine:TypeDomaine", "Publie:Boolean", "CommentairePrive:string"},
     {"unique [Ident]", "[NumeroCours, Domaine]"},
     {"NumeroCours -> TXiCours"}},
    {"TXiCategorieCahierDeTexte",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationCategorieCahierDeTexte", "Libelle:string"},
     {"unique [Ident]", "filtre [OrigineCreation]", "unique [Libelle]"},
     {}},
    {"TXiContenuDeCours",
     {"Ident:Cardinal", "NumeroCategorie:Cardinal", "Titre:string", "Libelle:string"},
     {"unique [Ident]", "[NumeroCategorie]"},
     {"(null_ok) NumeroCategorie -> TXiCategorieCahierDeTexte"}},
    {"TXiVisaCahierDeTexte",
     {"Ident:Cardinal", "NumeroCahierDeTexte:Cardinal", "GenreIndividu:TypeGenreIndividu", "NumeroIndividu:Cardinal",
      "DateVisa:TDateTime", "Commentaire:string"},
     {"unique [Ident]", "unique [NumeroCahierDeTexte, GenreIndividu, NumeroIndividu]",
      "[GenreIndividu, NumeroIndividu]"},
     {"NumeroCahierDeTexte -> TXiCahierDeTexte", "NumeroIndividu -> Table du genre GenreIndividu"}},
};
// clang-format on

TEST(DeclarationsPersonnel, CommeDecrites)
{
  VerifierDeclarations(cAttenduesPersonnel);
}

} // namespace

} // namespace kol::data_test

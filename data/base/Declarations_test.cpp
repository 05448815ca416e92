// The declarations of every built table of the school base against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/BaseEssai.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttendues[] = {
    {"TXiCalendrier",
     {"Ident:Cardinal", "Libelle:string", "ModeleCalendrier:TypeModeleCalendrier", "Rang:Cardinal"},
     {"unique [Ident]", "[ModeleCalendrier, Libelle]", "unique [Rang]"},
     {}},
    {"TXiJourFerie",
     {"Ident:Cardinal", "DateDebut:TDateTime", "DateFin:TDateTime", "Libelle:string"},
     {"unique [Ident]", "unique [DateDebut]", "unique [DateFin]"},
     {}},
    {"TXiAuthentifiant",
     {"Ident:Cardinal", "GenreAuthentifiant:TypeGenreAuthentifiant", "GenreConnexion:TypeGenreConnexion",
      "Login:TypeLoginCrypte", "MotDePasse:TypeMotDePasseCrypte", "MasquerMDP:Boolean",
      "GenreModifMDP:TypeModificationMotDePasse", "DateModifMDP:TDateTime"},
     {"unique [Ident]", "unique [Login, GenreAuthentifiant, GenreConnexion]", "[GenreAuthentifiant, GenreConnexion]"},
     {}},
    {"TXiReriRuz",
     {"Ident:Cardinal", "Email:string", "MotDePasse:TypeMotDePasseCrypte", "Guid:string", "Etat:TypeEtatReriRuz",
      "Details:string", "Synchronise:Boolean"},
     {"unique [Ident]", "[Etat]"},
     {}},
};
// clang-format on

} // namespace

TEST(DeclarationsDesTables, CommeLeursDescriptions)
{
  VerifierDeclarations(cAttendues);
}

// References of every kind, filtered and by-function indexes, as the declarations read them.
TEST(DeclarationsDesTables, ReferencesEtIndexFiltres)
{
  const auto base = TBaseXi::Creer<TBaseEssai>(0);
  const TypeDeclarationsTable attendues{
      "TXiClasseEssai",
      {"Ident:Cardinal", "Nom:string", "NumeroCalendrier:Cardinal", "NumeroCalendrierNotes:Cardinal",
       "IdentCalendrier:Cardinal", "CalendrierDuModele:array", "GenreCible:TypeGenreCibleEssai", "NumeroCible:Cardinal",
       "OrigineCreation:TypeOrigineClasseEssai"},
      {"unique [Ident]", "unique [Nom]", "filtre [OrigineCreation]"},
      {"(null_ok) NumeroCalendrier -> TXiCalendrier", "NumeroCalendrierNotes -> TXiCalendrier",
       "(par_ident, null_ok) IdentCalendrier -> TXiCalendrier",
       "(null_ok) CalendrierDuModele[Trimestriel] -> TXiCalendrier",
       "(null_ok) CalendrierDuModele[Semestriel] -> TXiCalendrier",
       "(null_ok) CalendrierDuModele[Hebdomadaire] -> TXiCalendrier",
       "(null_ok) CalendrierDuModele[Personnalise] -> TXiCalendrier",
       "(null_ok) NumeroCible -> Table du genre GenreCible"}};
  EXPECT_EQ(Declarations(*base->Classes), attendues);
}

} // namespace kol::data_test

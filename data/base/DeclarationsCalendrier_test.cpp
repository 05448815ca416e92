// The declarations of the calendar periods, their links to alternations and calendars, the room groups, the
// class-part links and the availabilities against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesCalendrier[] = {
    {"TXiPeriodeCalendrier",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationPeriodeCalendrier", "Libelle:string",
      "DomainePeriode:TypeDomaine", "Abreviation:string", "LibelleRacine:string", "Couleur:Integer",
      "EstCloturee:Boolean"},
     {"unique [Ident]", "unique [DomainePeriode, Libelle]", "[DomainePeriode]", "[Libelle]",
      "filtre [OrigineCreation]"},
     {}},
    {"TXiRelationAlternancePeriodeCalendrierCalendrier",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationRAPCC", "NumeroAlternance:Cardinal",
      "NumeroPeriodeCalendrier:Cardinal", "NumeroCalendrier:Cardinal"},
     {"unique [Ident]", "unique [NumeroAlternance, NumeroCalendrier, NumeroPeriodeCalendrier]",
      "[NumeroCalendrier, NumeroPeriodeCalendrier]", "[NumeroPeriodeCalendrier, NumeroCalendrier]",
      "filtre [OrigineCreation]"},
     {"NumeroAlternance -> TXiAlternance", "NumeroPeriodeCalendrier -> TXiPeriodeCalendrier",
      "(null_ok) NumeroCalendrier -> TXiCalendrier"}},
    {"TXiRelationSalles",
     {"Ident:Cardinal", "NumeroGroupe:Cardinal", "NumeroSalle:Cardinal", "PrioriteSalle:Cardinal"},
     {"unique [Ident]", "unique [NumeroGroupe, NumeroSalle]", "[NumeroSalle, NumeroGroupe]",
      "[NumeroGroupe, PrioriteSalle]"},
     {"NumeroGroupe -> TXiSalle", "NumeroSalle -> TXiSalle"}},
    {"TXiRelationPartiesDeClasse",
     {"Ident:Cardinal", "NumeroPartie1:Cardinal", "NumeroPartie2:Cardinal", "Obligatoire:Boolean",
      "CreationManuelle:Boolean"},
     {"unique [Ident]", "unique [NumeroPartie1, NumeroPartie2]", "[NumeroPartie2, NumeroPartie1]"},
     {"NumeroPartie1 -> TXiPartieDeClasse", "NumeroPartie2 -> TXiPartieDeClasse"}},
    {"TXiDisponibilite",
     {"Ident:Cardinal", "GenreArticle:TypeGenreArticleDispo", "NumeroArticle:Cardinal", "PlaceDebut:Cardinal",
      "PlaceFin:Cardinal", "GenreDisponibilite:TypeGenreDisponibilite", "DomaineDisponibilite:TypeDomaine"},
     {"unique [Ident]", "[GenreArticle, NumeroArticle, GenreDisponibilite]"},
     {"NumeroArticle -> Table du genre GenreArticle"}},
};
// clang-format on

TEST(DeclarationsCalendrier, CommeDecrites)
{
  VerifierDeclarations(cAttenduesCalendrier);
}

} // namespace

} // namespace kol::data_test

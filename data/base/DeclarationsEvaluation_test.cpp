// The declarations of the sub-subjects, super-subjects and teaching services against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesEvaluation[] = {
    {"TXiSousMatiere",
     {"Ident:Cardinal", "NumeroMatiereMere:Cardinal", "Libelle:string"},
     {"unique [Ident]", "unique [NumeroMatiereMere, Libelle]", "[Libelle]"},
     {"NumeroMatiereMere -> TXiMatiere"}},
    {"TXiSurMatiere",
     {"Ident:Cardinal", "Libelle:string"},
     {"unique [Ident]", "unique [Libelle]"},
     {}},
    {"TXiService",
     {"Ident:Cardinal", "GenreService:TypeGenreService", "AfficherSurMatiere:Boolean", "AfficherSousMatiere:Boolean",
      "AfficherMoyenneSousMatiere:Boolean", "AfficherProfResponsable:Boolean", "AfficherProfSousMatiere:Boolean",
      "AfficherToutProfSurLigneResponsable:Boolean", "AfficherMatiereProfSurMemeLigne:Boolean",
      "AfficherMatiereSousService:Boolean", "AvecMoyenneMatiere:Boolean", "AfficherMoyenneRegroupement:Boolean",
      "AppreciationParSousService:Boolean", "Facultatif:Boolean", "Visible:Boolean", "EstPersonnalise:Boolean",
      "IdentServicePere:Cardinal", "IdentServiceRattachement:Cardinal", "NumeroSurMatiere:Cardinal",
      "NumeroMatiere:Cardinal", "NumeroProfesseur:Cardinal", "NumeroClasse:Cardinal", "NumeroGroupe:Cardinal",
      "OrdreRegroupement:Cardinal", "OrdreDansRegroupement:Cardinal", "OrdreDansReleve:Cardinal",
      "VolumeHoraire:Cardinal", "EstEnCoEnseignement:Boolean", "EstIssuDeCoEnseignement:Boolean",
      "VisibleDansReleve:Boolean"},
     {"unique [Ident]", "[IdentServiceRattachement, !GenreService, IdentServicePere, Ident]",
      "unique [GenreService, NumeroMatiere, NumeroClasse, NumeroGroupe, NumeroProfesseur]", "[NumeroProfesseur]",
      "[NumeroGroupe, NumeroClasse]", "[NumeroClasse, NumeroGroupe]", "[IdentServicePere, GenreService]",
      "[NumeroSurMatiere]"},
     {"(null_ok) NumeroClasse -> TXiClasse", "(null_ok) NumeroGroupe -> TXiGroupe",
      "NumeroProfesseur -> TXiProfesseur", "(par_ident, null_ok) IdentServicePere -> TXiService",
      "(par_ident, null_ok) IdentServiceRattachement -> TXiService", "(null_ok) NumeroSurMatiere -> TXiSurMatiere",
      "NumeroMatiere -> Table du genre GenreService"}},
};
// clang-format on

TEST(DeclarationsEvaluation, CommeDecrites)
{
  VerifierDeclarations(cAttenduesEvaluation);
}

} // namespace

} // namespace kol::data_test

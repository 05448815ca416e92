// The declarations of the partitions, parts of classes, groups, ministry groups and group composition against
// their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesGroupes[] = {
    {"TXiPartition",
     {"Ident:Cardinal", "Nom:string", "NumeroClasse:Cardinal", "CouleurParties:Integer",
      "GenerationAutomatique:TypeGenreGenerationAutomatiquePartie", "Gaev:Boolean"},
     {"unique [Ident]", "unique [NumeroClasse, Nom]", "[GenerationAutomatique]"},
     {"NumeroClasse -> TXiClasse"}},
    {"TXiPartieDeClasse",
     {"Ident:Cardinal", "Nom:string", "Effectif:Cardinal", "HorsEnseignement:Boolean", "NumeroClasse:Cardinal",
      "NumeroPartition:Cardinal", "NumeroDivisionGEP:Cardinal", "NomDivisionGEP:string",
      "GenerationAutomatique:TypeGenreGenerationAutomatiquePartie", "ValeurGeneration:Cardinal",
      "Fantomitude:TypeFantomitudePartie"},
     {"unique [Ident]", "unique [NumeroPartition, Nom]", "[NumeroClasse]", "[NumeroDivisionGEP]",
      "[GenerationAutomatique, ValeurGeneration]"},
     {"NumeroClasse -> TXiClasse", "(null_ok) NumeroDivisionGEP -> TXiDivisionGEP",
      "(null_ok) NumeroPartition -> TXiPartition", "ValeurGeneration -> Table du genre GenerationAutomatique"}},
    {"TXiGroupe",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationGroupe", "NomZRT:string", "NomKOLVANE:string",
      "CreeDansZRT:Boolean", "Effectif:Cardinal", "CreeParRepartition:Boolean", "NumeroNiveau:Cardinal",
      "NumeroContrat:Cardinal", "GenreNotation:TypeGenreNotation", "NumeroGroupeGEP:Cardinal",
      "NomGroupeGEP:string", "EstExtrait:Boolean", "Visible:Boolean", "MAJAutoDepuisZRT:Boolean"},
     {"unique [Ident]", "unique [NomZRT]", "unique [NomKOLVANE]", "filtre [OrigineCreation]",
      "[!EstExtrait, NomZRT]", "[!Visible, !EstExtrait, NomKOLVANE]", "[NumeroGroupeGEP]", "[NumeroContrat]",
      "[NumeroNiveau]"},
     {"(null_ok) NumeroContrat -> TXiContrat", "(null_ok) NumeroGroupeGEP -> TXiGroupeGEP",
      "(null_ok) NumeroNiveau -> TXiNiveau"}},
    {"TXiGroupeGEP",
     {"Ident:Cardinal", "Nom:string", "Effectif:Cardinal", "Traite:Boolean", "ANFF:string",
      "NumeroEtablissementBase:Cardinal", "NumeroContrat:Cardinal"},
     {"unique [Ident]", "unique [NumeroEtablissementBase, Nom]", "[NumeroContrat]"},
     {"NumeroContrat -> TXiContrat", "NumeroEtablissementBase -> TXiEtablissementBase"}},
    {"TXiRelationGroupeComposante",
     {"Ident:Cardinal", "NumeroGroupe:Cardinal", "NumeroComposante:Cardinal", "GenreComposante:TypeGenreRessource"},
     {"unique [Ident]", "unique [NumeroGroupe, GenreComposante, NumeroComposante]",
      "[GenreComposante, NumeroComposante, NumeroGroupe]"},
     {"NumeroGroupe -> TXiGroupe", "NumeroComposante -> Table du genre GenreComposante"}},
};
// clang-format on

TEST(DeclarationsGroupes, CommeDecrites)
{
  VerifierDeclarations(cAttenduesGroupes);
}

} // namespace

} // namespace kol::data_test

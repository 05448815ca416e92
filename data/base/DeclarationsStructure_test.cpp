// The declarations of the exams, levels, streams, pupil lists, class constraints and pillars against their
// descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesStructure[] = {
    {"TXiExamenScolaire",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationExamenScolaire", "Abreviation:string",
      "LibelleCourt:string", "LibelleLong:string", "LibelleOption:string"},
     {"unique [Ident]", "unique [Abreviation, LibelleLong]", "filtre [OrigineCreation]"},
     {}},
    {"TXiNiveau",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationNiveau", "Libelle:string", "TexteInformatif:string",
      "PublierTexteInformatif:Boolean", "OptionsDemandeFamille:set of", "OptionsDecisionOrientation:set of",
      "NombreMaxDemandeFamille:Integer"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]", "fonction"},
     {}},
    {"TXiFiliere",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationFiliere", "Genre:TypeGenreFiliere",
      "LibelleCourt:string", "LibelleLong:string", "Visible:Boolean"},
     {"unique [Ident]", "unique [Genre, LibelleCourt]", "filtre [OrigineCreation]"},
     {}},
    {"TXiRegimeEleve",
     {"Ident:Cardinal", "LibelleCourt:string", "LibelleLong:string", "GenreRegime:set of", "Internat:Boolean",
      "CodeSconet:string"},
     {"unique [Ident]", "unique [LibelleLong]", "[CodeSconet]"},
     {}},
    {"TXiRegimeSortie",
     {"Ident:Cardinal", "Code:string", "Description:string"},
     {"unique [Ident]", "unique [Code]"},
     {}},
    {"TXiStatutEleve",
     {"Ident:Cardinal", "LibelleLong:string", "LibelleCourt:string", "CodeSconet:string"},
     {"unique [Ident]", "unique [LibelleLong]", "[CodeSconet]"},
     {}},
    {"TXiProvenance",
     {"Ident:Cardinal", "LibelleLong:string", "LibelleCourt:string", "CodeSconet:string"},
     {"unique [Ident]", "unique [LibelleLong]", "[CodeSconet]"},
     {}},
    {"TXiMotifDeSortie",
     {"Ident:Cardinal", "LibelleLong:string", "LibelleCourt:string", "CodeSconet:string"},
     {"unique [Ident]", "unique [LibelleLong]", "[CodeSconet]"},
     {}},
    {"TXiCompagnieAssurance",
     {"Ident:Cardinal", "Nom:string"},
     {"unique [Ident]", "unique [Nom]"},
     {}},
    {"TXiDossierMedical",
     {"Ident:Cardinal", "NomMedecin:string", "TelephoneMedecin:string", "HospitatlisationAutorise:Boolean",
      "Commentaire:string", "CommentaireParent:string"},
     {"unique [Ident]"},
     {}},
    {"TXiContraintesClasse",
     {"Ident:Cardinal", "TravailEnDemiJournee:Boolean", "MaxHeuresParJour:Cardinal", "MaxHeuresMatin:Cardinal",
      "MaxHeuresApresMidi:Cardinal", "MaxMatinsTravailles:Cardinal", "MaxApresMidisTravailles:Cardinal",
      "JoursEcourtesAuPlusTotGarantis:Cardinal", "NombreHeuresEcourteesAuPlusTot:Cardinal",
      "JoursEcourtesAuPlusTardGarantis:Cardinal", "NombreHeuresEcourteesAuPlusTard:Cardinal",
      "JoursConcernesDemiPension:TypeJoursSemaine"},
     {"unique [Ident]"},
     {}},
    {"TXiPilierDeCompetence",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationPilier", "Code:string", "Libelle:string",
      "LibelleCourt:string", "Ordre:Integer", "SousItemAutorise:Boolean", "DepuisXML:Boolean"},
     {"unique [Ident]", "unique [Code]", "[Code, Libelle]", "unique [Ordre]"},
     {}},
};
// clang-format on

} // namespace

TEST(DeclarationsDesTables, StructureCommeLeursDescriptions)
{
  VerifierDeclarations(cAttenduesStructure);
}

} // namespace kol::data_test

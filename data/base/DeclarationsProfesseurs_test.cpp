// The declarations of the teachers' reference lists, timetable constraints, inspectors and authorisation profiles
// against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesProfesseurs[] = {
    {"TXiAutorisationProfesseur",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationAutorisationProfesseur", "Libelle:string",
      "AutMarvik:TypeAutorisationMarvik", "AutModeEnseignant:TypeAutorisationModeEnseignant",
      "AutInternet:TypeAutorisationModeEnseignant", "AutZrt:array of", "DeconnexionAuto:Boolean",
      "DelaiDeconnexion:Cardinal", "OngletsPublies:set of"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]"},
     {}},
    {"TXiCivilite",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationCivilite", "Nom:string"},
     {"unique [Ident]", "unique [Nom]", "filtre [OrigineCreation]"},
     {}},
    {"TXiContraintesProfesseur",
     {"Ident:Cardinal", "TravailEnDemiJournee:Boolean", "MaxHeuresParJour:Cardinal", "MaxHeuresMatin:Cardinal",
      "MaxHeuresApresMidi:Cardinal", "MaxMatinsTravailles:Cardinal", "MaxApresMidisTravailles:Cardinal",
      "JoursLibresGarantis:Cardinal", "DemiJoursLibresGarantis:Cardinal", "JoursEcourtesAuPlusTotGarantis:Cardinal",
      "NombreHeuresEcourteesAuPlusTot:Cardinal", "JoursEcourtesAuPlusTardGarantis:Cardinal",
      "NombreHeuresEcourteesAuPlusTard:Cardinal", "JoursConcernesDemiPension:TypeJoursSemaine"},
     {"unique [Ident]"},
     {}},
    {"TXiFonctionProf",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationFonctionProf", "Libelle:string"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]"},
     {}},
    {"TXiInspecteurPedagogique",
     {"Ident:Cardinal", "NumeroCivilite:Cardinal", "Nom:string", "Prenom:string", "NumeroAuthentifiant:Cardinal",
      "NumeroAuthentifiantENT:Cardinal", "NumeroAuthentifiantCAS:Cardinal", "NumeroCoordonnees:Cardinal",
      "EstExtrait:Boolean"},
     {"unique [Ident]", "unique [Nom, Prenom]", "[!EstExtrait, Nom, Prenom]", "[NumeroAuthentifiant]",
      "[NumeroAuthentifiantCAS]", "[NumeroAuthentifiantENT]", "[NumeroCivilite]", "[NumeroCoordonnees]"},
     {"NumeroAuthentifiant -> TXiAuthentifiant", "(null_ok) NumeroAuthentifiantCAS -> TXiAuthentifiant",
      "NumeroAuthentifiantENT -> TXiAuthentifiant", "(null_ok) NumeroCivilite -> TXiCivilite",
      "(null_ok) NumeroCoordonnees -> TXiCoordonnees"}},
    {"TXiGrade",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationGrade", "Libelle:string"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]"},
     {}},
    {"TXiModaliteAffectation",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationModaliteAffectation", "Libelle:string"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]"},
     {}},
    {"TXiModaliteService",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationModaliteService", "Libelle:string"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]"},
     {}},
    {"TXiNatureSupport",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationNatureSupport", "Libelle:string"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]"},
     {}},
    {"TXiStatut",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationStatutProfesseur", "Libelle:string",
      "Statut:TypeStatutProfesseur"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]", "[!OrigineCreation, Libelle]",
      "[!OrigineCreation, Statut]"},
     {}},
};
// clang-format on

TEST(DeclarationsProfesseurs, CommeDecrites)
{
  VerifierDeclarations(cAttenduesProfesseurs);
}

} // namespace

} // namespace kol::data_test

// The declarations of the courses and their settings tables against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesCours[] = {
    {"TXiAlternance",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationAlternance", "Code:string", "Numerateur:Cardinal",
      "ChoixFrequence:set of", "DomaineAlternance:TypeDomaine"},
     {"unique [Ident]", "unique [Code]", "[Numerateur, Code]", "[DomaineAlternance, Code]",
      "filtre [OrigineCreation]"},
     {}},
    {"TXiLibelleCours",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationLibelleCours", "Libelle:string"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]"},
     {}},
    {"TXiModaliteGEP",
     {"Ident:Cardinal", "Code:string", "CoEns:Boolean", "Traite:Boolean"},
     {"unique [Ident]", "unique [Code]"},
     {}},
    {"TXiModalite",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationModalite", "NumeroModaliteGEP:Cardinal", "Code:string",
      "Libelle:string"},
     {"unique [Ident]", "unique [Code]", "[NumeroModaliteGEP]", "filtre [OrigineCreation]"},
     {"(null_ok) NumeroModaliteGEP -> TXiModaliteGEP"}},
    {"TXiPonderation",
     {"Ident:Cardinal", "Numerateur:Double", "Denominateur:Double", "DepuisSTSWEB:Boolean"},
     {"unique [Ident]", "unique [Numerateur, Denominateur]", "fonction"},
     {}},
    {"TXiSite",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationSite", "Nom:string", "Couleur:Integer"},
     {"unique [Ident]", "unique [Nom]", "filtre [OrigineCreation]"},
     {}},
    {"TXiCours",
     {"Ident:Cardinal", "StatutCours:TypeStatutCours", "Place:Cardinal", "Duree:Cardinal", "Periode:TypeGenrePeriode",
      "DomaineCours:TypeDomaine", "DomainePotentiel:TypeDomaine", "Parente:TypeParenteCours",
      "NumeroCoursPere:Cardinal", "DansDomaine:Boolean", "ChoixSemaine:set of", "ValeurTri1:Integer",
      "ValeurTri2:Integer", "AnciennePlace:Cardinal", "NumeroLibelle:Cardinal", "EstExtrait:Boolean",
      "Etat:TypeEtatCours", "Familles:Byte", "RaisonEchec:TypeRaisonEchec", "NumeroServiceEVS:Cardinal",
      "ModeRepartition:TypeModeRepartition", "ModeRepartitionReel:TypeModeRepartition", "Homogeneite:set of",
      "IdentifiantCours:Cardinal", "ModaliteDElection:TypeModaliteDElection", "AvecInterClasse:Boolean",
      "InfosCours:Word", "DerniereModif:TDateTime", "Fractionnable:Boolean", "NumeroMatiere:Cardinal",
      "NumeroSite:Cardinal", "NumeroPonderation:Cardinal", "NumeroAlternance:Cardinal", "NumeroModalite:Cardinal",
      "NumeroCalendrier:Cardinal", "AlternanceAutomatique:Boolean", "CoursFilsVolatiles:Boolean",
      "StatusExportationKolVane:TypeStatusExportationKolVane", "StatutExportationSTSWEB:TypeStatutExportationSTSWEB",
      "CoEnseignement:Boolean", "PersonnaliseForce:Boolean", "ImpressionMonoBloc:set of",
      "ImpressionSeancesProfs:TypeImpSeancesProfs", "VerrouJaune:Boolean", "IdentZrt:Cardinal",
      "DomaineAppel:TypeDomaine", "DomaineAppelSaisieProf:TypeDomaine"},
     {"unique [Ident]", "[NumeroMatiere, Place]", "[Place, NumeroMatiere]", "[IdentZrt]", "[NumeroMatiere, !Place]",
      "[StatutCours, Place]", "[StatutCours, !DansDomaine, !EstExtrait, Etat, Parente]",
      "[StatutCours, !DansDomaine, !EstExtrait, ValeurTri1, ValeurTri2, NumeroCoursPere, Parente]",
      "[NumeroServiceEVS]", "[StatutCours, Parente, NumeroCoursPere]",
      "[StatutCours, Parente, !DansDomaine, !EstExtrait, Etat, RaisonEchec]",
      "[StatutCours, ValeurTri1, ValeurTri2, NumeroCoursPere, Parente]", "[IdentifiantCours]", "[NumeroAlternance]",
      "[NumeroCalendrier]", "[NumeroCoursPere]", "[NumeroLibelle]", "[NumeroModalite]", "[NumeroPonderation]",
      "[NumeroSite]"},
     {"NumeroAlternance -> TXiAlternance", "(null_ok) NumeroCalendrier -> TXiCalendrier",
      "(null_ok) NumeroCoursPere -> TXiCours", "(null_ok) NumeroLibelle -> TXiLibelleCours",
      "NumeroMatiere -> TXiMatiere", "NumeroModalite -> TXiModalite", "NumeroPonderation -> TXiPonderation",
      "(null_ok) NumeroSite -> TXiSite"}},
};
// clang-format on

TEST(DeclarationsCours, CommeDecrites)
{
  VerifierDeclarations(cAttenduesCours);
}

} // namespace

} // namespace kol::data_test

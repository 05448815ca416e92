// The declarations of the marked assignments, the pupils' marks, the assignment-service relation and the
// marking-period relations of services, classes and levels against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesNotes[] = {
    {"TXiDevoir",
     {"Ident:Cardinal", "IdentifiantGUID:TGUID", "NumeroService:Cardinal", "DateDevoir:TDateTime", "Coefficient:Word",
      "NatureDevoir:string", "Moyenne:Word", "EcartSup:Word", "EcartInf:Word", "Verrouille:Boolean",
      "Facultatif:Boolean", "Bonus:Boolean", "EstExtraitListe:Boolean", "EstExtraitPeriode:Boolean",
      "Commentaire:string", "Bareme:Word", "RamenerSur20:Boolean", "ModificationClient:Boolean",
      "DateCreation:TDateTime", "DatePublication:TDateTime"},
     {"unique [Ident]", "[NumeroService, DateDevoir]", "[DateDevoir]", "[!EstExtraitPeriode, !EstExtraitListe]",
      "[DateCreation, NumeroService]", "unique [IdentifiantGUID]"},
     {"NumeroService -> TXiService"}},
    {"TXiNoteDEleve",
     {"Ident:Cardinal", "Note:Word", "NumeroEleve:Cardinal", "NumeroDevoir:Cardinal"},
     {"unique [Ident]", "unique [NumeroDevoir, NumeroEleve]", "[NumeroEleve, NumeroDevoir]"},
     {"NumeroDevoir -> TXiDevoir", "NumeroEleve -> TXiEleve"}},
    {"TXiRelationDevoirService",
     {"Ident:Cardinal", "NumeroDevoir:Cardinal", "NumeroService:Cardinal", "NumeroPeriodeNotationPrincipale:Cardinal",
      "NumeroPeriodeNotationSecondaire:Cardinal"},
     {"unique [Ident]", "unique [NumeroDevoir, NumeroService]", "[NumeroService, NumeroDevoir]",
      "[NumeroService, NumeroPeriodeNotationPrincipale]", "[NumeroService, NumeroPeriodeNotationSecondaire]",
      "[NumeroPeriodeNotationPrincipale]", "[NumeroPeriodeNotationSecondaire]"},
     {"NumeroDevoir -> TXiDevoir", "NumeroPeriodeNotationPrincipale -> TXiPeriodeNotation",
      "(null_ok) NumeroPeriodeNotationSecondaire -> TXiPeriodeNotation", "NumeroService -> TXiService"}},
    {"TXiRelationPeriodeNotationService",
     {"Ident:Cardinal", "NumeroService:Cardinal", "NumeroPeriodeNotation:Cardinal", "PeriodeActive:Boolean",
      "MoyenneParSousMatiere:Boolean", "AvecBonus:Boolean", "UniquementNotesSupA10:Boolean",
      "RefBulletinSurLaClasse:Boolean", "CoefficientService:Word", "CoefficientNoteHaute:Word",
      "CoefficientNoteBasse:Word", "Arrondi:TypeArrondi", "ArrondiMoyClasseGroupe:TypeArrondi",
      "VolumeHoraire:Cardinal", "NombreECTS:Integer"},
     {"unique [Ident]", "unique [NumeroPeriodeNotation, NumeroService]", "[NumeroService, NumeroPeriodeNotation]"},
     {"(null_ok) NumeroPeriodeNotation -> TXiPeriodeNotation", "NumeroService -> TXiService"}},
    {"TXiRelationPeriodeNotationClasse",
     {"Ident:Cardinal", "NumeroClasse:Cardinal", "NumeroPeriodeNotation:Cardinal", "NumeroBulletin:Cardinal",
      "Coefficient:Word", "Arrondi:TypeArrondi", "NoteCloturee:Boolean", "AppCloturee:Boolean", "B2ICloture:Boolean",
      "DateClotureVS:TDateTime", "DatePublicationReleve:TDateTime", "DatePublicationBulletin:TDateTime",
      "BulletinPublie:Boolean", "RelevePublie:Boolean", "DateConseilSaisie:TDateTime"},
     {"unique [Ident]", "unique [NumeroClasse, NumeroPeriodeNotation]", "[NumeroPeriodeNotation, NumeroClasse]",
      "[NumeroBulletin]"},
     {"NumeroBulletin -> TXiBulletin", "NumeroClasse -> TXiClasse",
      "(null_ok) NumeroPeriodeNotation -> TXiPeriodeNotation"}},
    {"TXiRelationNiveauPeriodeNotation",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationRelationNiveauperiodeNotation", "NumeroNiveau:Cardinal",
      "NumeroPeriodeNotation:Cardinal"},
     {"unique [Ident]", "unique [NumeroPeriodeNotation, NumeroNiveau]", "[NumeroNiveau, NumeroPeriodeNotation]",
      "filtre [OrigineCreation]"},
     {"NumeroNiveau -> TXiNiveau", "NumeroPeriodeNotation -> TXiPeriodeNotation"}},
};
// clang-format on

TEST(DeclarationsNotes, CommeDecrites)
{
  VerifierDeclarations(cAttenduesNotes);
}

} // namespace

} // namespace kol::data_test

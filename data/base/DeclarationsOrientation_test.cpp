// The declarations of the orientation tables, options, import reports, correspondences, workbook attachments and
// families against their descriptions.
#include "data/testing/DeclarationsTable.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesOrientation[] = {
    {"TXiAvisOrientation", {"Ident:Cardinal", "Libelle:string"}, {"unique [Ident]", "unique [Libelle]"}, {}},
    {"TXiCommentaireOrientation", {"Ident:Cardinal", "Libelle:string"}, {"unique [Ident]", "unique [Libelle]"}, {}},
    {"TXiModeleOrientation",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationModeleOrientation", "Libelle:string", "TabRangCol:array",
      "TabVisibleCol:array", "TabLargeurCol:array"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]"}, {}},
    {"TXiOrientation", {"Ident:Cardinal", "Libelle:string", "Cycle:TypeCycle"},
     {"unique [Ident]", "unique [Libelle]"}, {}},
    {"TXiSecteurDActivite",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationSecteurDActivite", "Libelle:string", "Ordre:Cardinal"},
     {"unique [Ident]", "unique [Libelle]", "[Ordre, Libelle]", "filtre [OrigineCreation]"}, {}},
    {"TXiSpecialite",
     {"Ident:Cardinal", "Libelle:string", "NumeroOrientation:Cardinal", "NumeroSecteurDActivite:Cardinal",
      "CodeSpecialite:string"},
     {"unique [Ident]", "unique [NumeroOrientation, Libelle]", "[NumeroSecteurDActivite]"},
     {"NumeroOrientation -> TXiOrientation", "(null_ok) NumeroSecteurDActivite -> TXiSecteurDActivite"}},
    {"TXiNature", {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationNature", "Libelle:string", "Ordre:Cardinal"},
     {"unique [Ident]", "unique [Libelle]", "[Ordre, Libelle]", "filtre [OrigineCreation]"}, {}},
    {"TXiOption", {"Ident:Cardinal", "Option1:string", "Option2:string", "Option3:string"},
     {"unique [Ident]", "unique [Option1, Option2, Option3]"}, {}},
    {"TXiRapportDImport",
     {"Ident:Cardinal", "Libelle:string", "Date:TDateTime", "Createur:Cardinal", "NumeroFichierExterne:Cardinal",
      "ProduitsUtilisateurs:set of"},
     {"unique [Ident]", "[Libelle, Date]", "[NumeroFichierExterne]"},
     {"(null_ok) NumeroFichierExterne -> TXiFichierExterne"}},
    {"TXiOrientationEleve",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "GenreOrientation:TypeGenreOrientation", "Ordre:Cardinal",
      "NumeroOrientation:Cardinal", "NumeroSpecialite:Cardinal", "NumeroEtablissement:Cardinal",
      "NumeroOption:Cardinal", "Commentaire:string", "NumeroZone:Cardinal", "AvisConseil:TypeAvisOrientation",
      "OrigineSaisie:TypeOrigineSaisieOrientation", "AvisDetaille:string"},
     {"unique [Ident]", "unique [NumeroEleve, GenreOrientation, Ordre]", "[NumeroEtablissement]", "[NumeroOption]",
      "[NumeroOrientation]", "[NumeroSpecialite]", "[NumeroZone]"},
     {"NumeroEleve -> TXiEleve", "(null_ok) NumeroEtablissement -> TXiEtablissement",
      "(null_ok) NumeroOption -> TXiOption", "(null_ok) NumeroOrientation -> TXiOrientation",
      "(null_ok) NumeroSpecialite -> TXiSpecialite", "(null_ok) NumeroZone -> TXiZone"}},
    {"TXiCorrespondance",
     {"Ident:Cardinal", "IdentKOL:Cardinal", "Libelle1Zrt:string", "Libelle2Zrt:string",
      "Genre:TypeCorrespondanceRessourceZrt"},
     {"unique [Ident]", "unique [Libelle1Zrt, Libelle2Zrt, Genre]", "[Genre, IdentKOL]"},
     {"(par_ident) IdentKOL -> Table du genre Genre"}},
    {"TXiCorrespondanceENT",
     {"Ident:Cardinal", "IdentKOLVANE:TypeLoginCrypte", "GenreRessource:TypeGenreRessourceCorrespondanceENT",
      "IdentENT:string"},
     {"unique [Ident]", "unique [GenreRessource, IdentKOLVANE, IdentENT]"}, {}},
    {"TXiRelationDocumentJointTAF",
     {"Ident:Cardinal", "NumeroDocumentJoint:Cardinal", "GenreElementCDT:TypeGenreElementCDT",
      "NumeroElementCDT:Cardinal"},
     {"unique [Ident]", "unique [NumeroDocumentJoint, GenreElementCDT, NumeroElementCDT]",
      "[GenreElementCDT, NumeroElementCDT]"},
     {"NumeroDocumentJoint -> TXiDocumentJoint", "NumeroElementCDT -> Table du genre GenreElementCDT"}},
    {"TXiRelationDossierProgression",
     {"Ident:Cardinal", "NumeroPere:Cardinal", "NumeroFils:Cardinal", "Ordre:Integer"},
     {"unique [Ident]", "unique [NumeroPere, NumeroFils]", "unique [NumeroFils]", "[NumeroPere, Ordre]"},
     {"NumeroFils -> TXiDossierProgression", "NumeroPere -> TXiDossierProgression"}},
    {"TXiRelationProgressionProfesseur",
     {"Ident:Cardinal", "NumeroProgression:Cardinal", "NumeroProfesseur:Cardinal"},
     {"unique [Ident]", "unique [NumeroProgression, NumeroProfesseur]", "[NumeroProfesseur]"},
     {"NumeroProfesseur -> TXiProfesseur", "NumeroProgression -> TXiProgression"}},
    {"TXiFamille", {"Ident:Cardinal", "Nom:string", "GenresFamille:set of"}, {"unique [Ident]", "unique [Nom]"}, {}},
    {"TXiSousFamille", {"Ident:Cardinal", "Nom:string", "NumeroFamille:Cardinal"},
     {"unique [Ident]", "unique [NumeroFamille, Nom]"}, {"NumeroFamille -> TXiFamille"}},
    {"TXiRelationFamille",
     {"Ident:Cardinal", "NumeroElement:Cardinal", "NumeroFamille:Cardinal", "NumeroSousFamille:Cardinal",
      "GenreFamilleElement:TypeGenreFamille"},
     {"unique [Ident]", "unique [NumeroSousFamille, NumeroElement, GenreFamilleElement]",
      "[NumeroElement, GenreFamilleElement, NumeroFamille]", "[NumeroElement, GenreFamilleElement]",
      "[NumeroFamille]"},
     {"NumeroFamille -> TXiFamille", "NumeroSousFamille -> TXiSousFamille",
      "NumeroElement -> Table du genre GenreFamilleElement"}},
};
// clang-format on

} // namespace

TEST(DeclarationsOrientation, TablesDOrientation)
{
  VerifierDeclarations(cAttenduesOrientation);
}

TEST(DeclarationsOrientation, ArticlesIntegresSurUneBaseNeuveSeulement)
{
  const TypeArticlesIntegres cas[] = {{"TXiModeleOrientation", 3}, {"TXiNature", 5}, {"TXiSecteurDActivite", 5}};
  VerifierArticlesIntegres(cas);
}

} // namespace kol::data_test

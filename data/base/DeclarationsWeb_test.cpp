// The declarations of the web publication tables against their descriptions.
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesWeb[] = {
    {"TXiPublicationSurInternet",
     {"Ident:Cardinal", "IdentPere:Cardinal", "Nom:string", "Indice:Cardinal", "TypeVariable:TypeHttpVariable",
      "Valeur:string", "ValeurParDefaut:string", "ValeurModifie:Boolean", "Rang:Cardinal", "RangParDefaut:Cardinal",
      "RangModifie:Boolean", "Publie:Boolean", "PublieParDefaut:Boolean", "PublieModifie:Boolean"},
     {"unique [Ident]", "unique [IdentPere, Nom, Indice]", "[IdentPere, Nom, Rang, Indice]", "[IdentPere]"},
     {"(par_ident, null_ok) IdentPere -> TXiPublicationSurInternet"}},
    {"TXiInternetAliment", {"Ident:Cardinal", "Nom:string", "Plat:TypeGenrePlat"}, {"unique [Ident]", "unique [Nom]"}, {}},
    {"TXiInternetRepas", {"Ident:Cardinal", "Date:TDateTime", "Nom:string", "Publie:Boolean"},
     {"unique [Ident]", "unique [Date]"}, {}},
    {"TXiInternetRelationRepasAliment",
     {"Ident:Cardinal", "NumeroInternetRepas:Cardinal", "NumeroInternetAliment:Cardinal"},
     {"unique [Ident]", "unique [NumeroInternetRepas, NumeroInternetAliment]",
      "[NumeroInternetAliment, NumeroInternetRepas]"},
     {"NumeroInternetAliment -> TXiInternetAliment", "NumeroInternetRepas -> TXiInternetRepas"}},
    {"TXiDocJointEtablissement", {"Ident:Cardinal", "LienExterne:TypeLienExterne"},
     {"unique [Ident]", "unique [LienExterne.LibellePublie]", "[LienExterne.NumeroFichierExterne]"},
     {"(null_ok) LienExterne.NumeroFichierExterne -> TXiFichierExterne"}},
    {"TXiStatsUtilisateurInternet",
     {"Ident:Cardinal", "Espace:TypeGenreEspace", "NumeroUtilisateur:Cardinal", "RangUtilisateur:Cardinal",
      "Connexion:TypeTableauFixeDeDomaineJour"},
     {"unique [Ident]", "unique [Espace, NumeroUtilisateur, RangUtilisateur]", "[Espace]"},
     {"NumeroUtilisateur -> Table du genre Espace"}},
    {"TXiInternetCategorie",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationInternetCategorie", "Nom:string", "AvecReponse:Boolean",
      "Publiee:Boolean", "NumeroFichierExterne:Cardinal"},
     {"unique [Ident]", "unique [Nom]", "filtre [OrigineCreation]", "[NumeroFichierExterne]"},
     {"(null_ok) NumeroFichierExterne -> TXiFichierExterne"}},
    {"TXiInternetEnumere", {"Ident:Cardinal", "Nom:string", "ChoixMultiple:Boolean"},
     {"unique [Ident]", "unique [Nom]"}, {}},
    {"TXiInternetListeReponse", {"Ident:Cardinal", "NumeroEnumere:Cardinal", "RangAffiche:Cardinal", "Texte:string"},
     {"unique [Ident]", "[NumeroEnumere, RangAffiche]", "unique [NumeroEnumere, Texte]"},
     {"NumeroEnumere -> TXiInternetEnumere"}},
    {"TXiInternetInfosDiverses",
     {"Ident:Cardinal", "NumeroCategorie:Cardinal", "NumeroEnumere:Cardinal", "Titre:string", "TitreQuestion:string",
      "Signataire:string", "GenreReponse:TypeGenreReponseInternetInfosDiverses", "DateCreation:TDateTime",
      "DateDePublicationDebut:TDateTime", "DateDePublicationFin:TDateTime", "InfoPubliee:Boolean",
      "TexteQuestion:string", "TailleReponse:Cardinal", "ListePublics:set of", "GenreIndividu:TypeGenreIndividu",
      "NumeroIndividu:Cardinal"},
     {"unique [Ident]", "[NumeroEnumere]", "unique [Titre]", "[DateDePublicationDebut, DateDePublicationFin]",
      "[NumeroCategorie]", "[GenreIndividu, NumeroIndividu]"},
     {"NumeroCategorie -> TXiInternetCategorie", "(null_ok) NumeroEnumere -> TXiInternetEnumere",
      "(null_ok) NumeroIndividu -> Table du genre GenreIndividu"}},
    {"TXiInternetReponseQuest",
     {"Ident:Cardinal", "NumeroInternetInfosDiverses:Cardinal", "NumeroEleve:Cardinal", "DateReponse:TDateTime",
      "ReponseEnumere:TypeEnsembleReponses", "TexteReponse:string", "ReponseSurInternet:Boolean"},
     {"unique [Ident]", "unique [NumeroInternetInfosDiverses, NumeroEleve]",
      "[NumeroEleve, NumeroInternetInfosDiverses]"},
     {"NumeroEleve -> TXiEleve", "NumeroInternetInfosDiverses -> TXiInternetInfosDiverses"}},
    {"TXiInternetRelationActualitePublic",
     {"Ident:Cardinal", "NumeroInternetActualite:Cardinal", "NumeroPublic:Cardinal",
      "GenrePublic:TypeGenreInternetPublic", "ActualiteLu:Boolean"},
     {"unique [Ident]", "unique [NumeroInternetActualite, GenrePublic, NumeroPublic]",
      "[GenrePublic, NumeroPublic, NumeroInternetActualite]", "[GenrePublic]", "[NumeroInternetActualite]"},
     {"NumeroInternetActualite -> TXiInternetInfosDiverses", "NumeroPublic -> Table du genre GenrePublic"}},
    {"TXiInternetRelationActualiteDocJointEtablissement",
     {"Ident:Cardinal", "NumeroDocJointEtablissement:Cardinal", "NumeroInternetActualite:Cardinal"},
     {"unique [Ident]", "[NumeroDocJointEtablissement, NumeroInternetActualite]",
      "[NumeroInternetActualite, NumeroDocJointEtablissement]", "[NumeroInternetActualite]"},
     {"NumeroDocJointEtablissement -> TXiDocJointEtablissement",
      "NumeroInternetActualite -> TXiInternetInfosDiverses"}},
    {"TXiInternetEvenement",
     {"Ident:Cardinal", "Titre:string", "DateDeDebut:TDateTime", "DateDeFin:TDateTime", "HeureDeDebut:TDateTime",
      "HeureDeFin:TDateTime", "SansHoraire:Boolean", "Couleur:Integer", "Commentaire:string", "Publie:Boolean",
      "Genre:TypeGenreInternetEvenement", "IdentZRTSession:Cardinal", "ListePublics:set of",
      "GenreIndividu:TypeGenreIndividu", "NumeroIndividu:Cardinal", "Verrouille:Boolean"},
     {"unique [Ident]", "[DateDeDebut]", "[Genre, DateDeDebut]", "[IdentZRTSession]",
      "[GenreIndividu, NumeroIndividu]"},
     {"(null_ok) NumeroIndividu -> Table du genre GenreIndividu"}},
    {"TXiInternetRelationEvenementPublic",
     {"Ident:Cardinal", "NumeroInternetEvenement:Cardinal", "NumeroPublic:Cardinal",
      "GenrePublic:TypeGenreInternetPublic"},
     {"unique [Ident]", "unique [NumeroInternetEvenement, GenrePublic, NumeroPublic]",
      "[GenrePublic, NumeroPublic, NumeroInternetEvenement]"},
     {"NumeroInternetEvenement -> TXiInternetEvenement", "NumeroPublic -> Table du genre GenrePublic"}},
    {"TXiInternetRelationEvenementDocJointEtablissement",
     {"Ident:Cardinal", "NumeroDocJointEtablissement:Cardinal", "NumeroInternetEvenement:Cardinal"},
     {"unique [Ident]", "[NumeroDocJointEtablissement, NumeroInternetEvenement]",
      "[NumeroInternetEvenement, NumeroDocJointEtablissement]", "[NumeroInternetEvenement]"},
     {"NumeroDocJointEtablissement -> TXiDocJointEtablissement", "NumeroInternetEvenement -> TXiInternetEvenement"}},
};
// clang-format on

TEST(DeclarationsWeb, TablesDecriventLeursEnregistrementsIndexEtReferences)
{
  VerifierDeclarations(cAttenduesWeb);
}

} // namespace

} // namespace kol::data_test

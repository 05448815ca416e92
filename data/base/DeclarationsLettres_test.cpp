// The declarations of the letter, SMS and e-mail templates, the letters sent, the contact media and the
// communications with families against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesLettres[] = {
    {"TXiLettreType",
     {"Ident:Cardinal", "_OrigineCreation:Integer", "Libelle:string", "_Categorie:Integer",
      "IdentLettreTypeSuivante:Cardinal", "DelaiLettreTypeSuivante:Cardinal", "NumeroFichierExterne:Cardinal",
      "DateCreation:TDateTime", "_GenreDestinataire:Integer", "_GenreCible:Integer", "ProposeeParDefaut:Boolean",
      "ProduitsUtilisateurs:set of", "_OptionsVisibilite:Cardinal", "FichierPresent:Boolean", "EstExtrait:Boolean",
      "NumeroEntete:Cardinal"},
     {"unique [Ident]", "[Libelle]", "unique [Libelle, _GenreDestinataire]", "[_Categorie, Libelle]",
      "[_GenreDestinataire, _Categorie, Libelle]", "[_GenreDestinataire, _OrigineCreation]", "[NumeroEntete]",
      "[NumeroFichierExterne]", "[IdentLettreTypeSuivante]"},
     {"(null_ok) NumeroEntete -> TXiEntete", "NumeroFichierExterne -> TXiFichierExterne",
      "(par_ident, null_ok) IdentLettreTypeSuivante -> TXiLettreType"}},
    {"TXiSMSType",
     {"Ident:Cardinal", "_OrigineCreation:Integer", "_GenreDestinataire:Integer", "_Categorie:Integer",
      "Libelle:string", "Texte:string", "ProposeParDefaut:Boolean", "ProduitsUtilisateurs:set of",
      "_OptionsVisibilite:Cardinal"},
     {"unique [Ident]", "unique [_GenreDestinataire, Libelle]", "unique [_Categorie, Libelle]",
      "[_GenreDestinataire, _Categorie, Libelle]"},
     {}},
    {"TXiMailType",
     {"Ident:Cardinal", "_OrigineCreation:Integer", "_Categorie:Integer", "Libelle:string", "Objet:string",
      "Texte:string", "ProduitsUtilisateurs:set of", "_OptionsVisibilite:Cardinal"},
     {"unique [Ident]", "unique [_Categorie, Libelle]"},
     {}},
    {"TXiLettreEnvoyee",
     {"Ident:Cardinal", "_GenreDestinataire:Integer", "NomDestinataire:string", "NumeroDestinataire:Cardinal",
      "_GenreCible:Integer", "NomCible:string", "NomClasseCible:string", "NumeroCible:Cardinal",
      "_Categorie:Integer", "DateEnvoi:TDateTime", "NumeroFichierExterne:Cardinal", "LibelleLettreType:string",
      "NumeroLettreType:Cardinal", "ProduitEnvoyeur:TypeProduitMessage", "NumeroEntete:Cardinal", "Media:set of"},
     {"unique [Ident]", "[NumeroLettreType]", "[_GenreDestinataire, DateEnvoi]",
      "[_GenreDestinataire, NumeroDestinataire]", "[ProduitEnvoyeur, DateEnvoi]",
      "[NumeroDestinataire, _GenreDestinataire]", "[NumeroCible, _GenreCible]", "[NumeroEntete]",
      "[NumeroFichierExterne]"},
     {"(null_ok) NumeroEntete -> TXiEntete", "(null_ok) NumeroFichierExterne -> TXiFichierExterne",
      "(null_ok) NumeroLettreType -> TXiLettreType",
      "(null_ok) NumeroDestinataire -> Table du genre _GenreDestinataire",
      "(null_ok) NumeroCible -> Table du genre _GenreCible"}},
    {"TXiMedia",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationMedia", "Ordre:Cardinal", "Code:string",
      "Libelle:string", "Envoi:Boolean"},
     {"unique [Ident]", "unique [Libelle, Envoi]", "[Ordre, Libelle]", "[Envoi, Ordre, Libelle]",
      "filtre [OrigineCreation, Envoi]"},
     {}},
    {"TXiCommunication",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "Date:TDateTime", "NumeroMedia:Cardinal", "NumeroPersonnel:Cardinal",
      "NumeroLettreEnvoyee:Cardinal", "NumeroSMSType:Cardinal", "Interlocuteur:string", "Commentaire:string",
      "PublicationWeb:Boolean"},
     {"unique [Ident]", "[Date]", "[NumeroEleve, Date]", "[NumeroEleve, NumeroLettreEnvoyee, Date]",
      "[NumeroLettreEnvoyee]", "[NumeroMedia]", "[NumeroPersonnel]", "[NumeroSMSType]"},
     {"NumeroEleve -> TXiEleve", "(null_ok) NumeroLettreEnvoyee -> TXiLettreEnvoyee",
      "(null_ok) NumeroMedia -> TXiMedia", "(null_ok) NumeroPersonnel -> TXiPersonnel",
      "(null_ok) NumeroSMSType -> TXiSMSType"}},
};
// clang-format on

TEST(DeclarationsLettres, CommeDecrites)
{
  VerifierDeclarations(cAttenduesLettres);
}

} // namespace

} // namespace kol::data_test

#include "data/values/Type_GestionFichiersExternes.h"
#include "core/object/Format.h"
#include "net/files/VHPath.h"

namespace kol {

KOL_RS(Type_GestionFichiersExternes_RS_Succes, u"Succès");
KOL_RS(Type_GestionFichiersExternes_RS_ErreurIndeterminee, u"Erreur indéterminée");
KOL_RS(Type_GestionFichiersExternes_RS_FichierInexistant, u"Le fichier externe n'existe pas dans la base");
KOL_RS(Type_GestionFichiersExternes_RS_FichierUtilise, u"Le fichier externe est utilisé par un autre processus");
KOL_RS(Type_GestionFichiersExternes_RS_FichierDesynchronise,
       u"Le fichier physique est desynchronisé des informations de la base");
KOL_RS(Type_GestionFichiersExternes_RS_ErreurCopieFlux, u"Erreur de copie de flux");
KOL_RS(Type_GestionFichiersExternes_RS_ArticleInexistant, u"L'article n'existe pas dans la base");
KOL_RS(Type_GestionFichiersExternes_RS_ErreurCreationRepertoires, u"Erreur lors de la création des répertoires");
KOL_RS(Type_GestionFichiersExternes_RS_ErreurRenommage, u"Erreur lors du renommage du fichier physique");
KOL_RS(Type_GestionFichiersExternes_RS_ErreurSuppression, u"Erreur lors de la suppression du fichier physique");
KOL_RS(Type_GestionFichiersExternes_RS_MessageEtDetail, u"%s (%s)");

namespace {

const TChaineRessource& MessageDuCode(uint8_t ACode)
{
  switch (ACode) {
  case RFE_Succes: return Type_GestionFichiersExternes_RS_Succes;
  case RFE_FichierInexistant: return Type_GestionFichiersExternes_RS_FichierInexistant;
  case RFE_FichierUtilise: return Type_GestionFichiersExternes_RS_FichierUtilise;
  case RFE_FichierDesynchronise: return Type_GestionFichiersExternes_RS_FichierDesynchronise;
  case RFE_ErreurCopieFlux: return Type_GestionFichiersExternes_RS_ErreurCopieFlux;
  case RFE_ArticleInexistant: return Type_GestionFichiersExternes_RS_ArticleInexistant;
  case RFE_ErreurCreationRepertoires: return Type_GestionFichiersExternes_RS_ErreurCreationRepertoires;
  case RFE_ErreurRenommage: return Type_GestionFichiersExternes_RS_ErreurRenommage;
  case RFE_ErreurSuppression: return Type_GestionFichiersExternes_RS_ErreurSuppression;
  default: return Type_GestionFichiersExternes_RS_ErreurIndeterminee;
  }
}

} // namespace

QString TInfosGenreFichierExterne::RepertoireRacine() const
{
  return TPath::Make(RepertoireRacinePrincipal, SousRepertoireGenre, true);
}

void TResultatFichierExterne::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TResultat::Serialiser(formatter, format);
  formatter->Write(FCode);
  formatter->Write(FDetail);
}

void TResultatFichierExterne::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TResultat::Deserialiser(formatter, format);
  formatter->Read(FCode);
  formatter->Read(FDetail);
}

QString TResultatFichierExterne::Message()
{
  const QString message = ChargerChaineRessource(MessageDuCode(FCode));
  if (FDetail.isEmpty()) return message;
  return Format(Type_GestionFichiersExternes_RS_MessageEtDetail, {message, FDetail});
}

void LeverResultatFichierExterne(uint8_t ACode, const QString& ADetail)
{
  IPtr<IResultat> resultat(static_cast<IResultat*>(Nouveau<TResultatFichierExterne>(ACode, ADetail)));
  throw EResultat(resultat);
}

void InitialiserGestionFichiersExternes()
{
  TVerrouMetaInfo verrou;
  TResultatFichierExterne::DeclarerMetaInfoClasse();
}

} // namespace kol

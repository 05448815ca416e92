#include "server/serveur/ReriRuzServeur.h"
#include "net/remote/ProxyGeneriqueServiceInvocable.h"
#include "server/serveur/ServeurKolvane.h"

namespace kol::serveur {

KOL_RS(ReriRuzServeur_RS_ServiceInactif, u"Le service ReriRuz n'est pas activé pour cet établissement");

TServiceReriRuzServeur::TServiceReriRuzServeur(TServeurKolvane& AServeur) : TObjetInterfacable(true), FServeur(AServeur)
{
  FabriquerUrl = [this](int32_t, uint8_t cible) {
    return QStringLiteral("https://") + Infos.NomDomaine + QStringLiteral("/connexion?cible=") + QString::number(cible);
  };
}

void TServiceReriRuzServeur::Offrir()
{
  RecenserProxy(FServeur.Proxies(), IServiceReriRuzServeur::IID,
                TProxyAutoServiceInvocable::Pour<IServiceReriRuzServeur>(), AsIInterface(), 0xFFFFFFFFu);
}

void TServiceReriRuzServeur::DemanderUrlConnexion(int32_t AIdentConnexion, uint8_t ACible)
{
  Demandes.emplace_back(AIdentConnexion, ACible);
  TCommandeEnvoiUrlConnexionReriRuz commande;
  if (Infos.Actif)
    commande.Url = FabriquerUrl(AIdentConnexion, ACible);
  else
    commande.Erreur = ChargerChaineRessource(ReriRuzServeur_RS_ServiceInactif);
  FServeur.PousserOrdre(&commande, {AIdentConnexion, TypeGenreEchange::GE_Unique}, 1);
}

void TServiceReriRuzServeur::ChangerInfos(const TypeInfosReriRuz& AInfos)
{
  Infos = AInfos;
  TCommandeChangementsInfosReriRuz commande;
  commande.Infos = AInfos;
  FServeur.PousserOrdre(&commande, {0, TypeGenreEchange::GE_TousLogues}, 1);
}

} // namespace kol::serveur

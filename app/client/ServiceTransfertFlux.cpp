#include "app/client/ServiceTransfertFlux.h"
#include "core/object/Extensions.h"
#include "core/object/Format.h"
#include "net/client/VclClientServeur.h"
#include "net/files/InfosTransfert.h"
#include "net/remote/InterlocuteurReseau.h"
#include <QIODevice>
#include <QTimer>
#include <algorithm>

namespace kol {

KOL_RS(ServiceTransfertFlux_RS_LienIntrouvable_D, u"Aucune connexion n° %d pour le transfert de flux");
KOL_RS(ServiceTransfertFlux_RS_DelaiDepasse_D, u"Pas de réponse du serveur depuis %d s pendant le transfert de flux");
KOL_RS(ServiceTransfertFlux_RS_MorceauIncorrect_DD, u"Transfert de flux incorrect : %d octets reçus au lieu de %d");

IPtr<IServiceTransfertFlux> GetServiceTransfertFlux()
{
  return GetExtensionDe<IServiceTransfertFlux>();
}

namespace {

int32_t TailleMorceau(int32_t nombreVoulu, QIODevice* flux)
{
  return int32_t(std::clamp<int64_t>(flux->size() - flux->pos(), 0, std::max(nombreVoulu, 0)));
}

} // namespace

IPtr<IInterlocuteur> TServiceTransfertFlux::Lien(int32_t lien)
{
  IPtr<IInterlocuteur> interlocuteur;
  if (IPtr<IGestionnaireInterlocuteurs> g = GestionnaireInterlocuteurs()) g->Chercher(lien, interlocuteur);
  if (!interlocuteur) throw Exception(Format(ServiceTransfertFlux_RS_LienIntrouvable_D, {lien}));
  return interlocuteur;
}

void TServiceTransfertFlux::Executer(TOrdreReseau& commande, uint32_t attente)
{
  bool expire = false;
  QTimer limite;
  limite.setSingleShot(true);
  QObject::connect(&limite, &QTimer::timeout, [&expire, &commande] {
    expire = true;
    // Closing the link ends the wait.
    if (auto reseau = Supports<IInterlocuteurReseau>(commande.Interlocuteur()))
      if (auto* client = dynamic_cast<TVhClientServeur*>(reseau->ObjetCommuniquant().get()))
        client->Desactiver(0, TVhClientServeur::TransportTcp, true);
  });
  limite.start(DelaiMaxReponse);
  IPtr<IResultat> resultat;
  try {
    commande.Executer(TComportementSynchrone::Classe(), attente, resultat);
  } catch (const Exception&) {
    if (!expire) throw;
  }
  if (expire) throw Exception(Format(ServiceTransfertFlux_RS_DelaiDepasse_D, {(DelaiMaxReponse + 999) / 1000}));
  if (resultat && resultat->EstErreur()) resultat->Lever();
}

void TServiceTransfertFlux::DemanderInfosFlux(TInfosFlux* infos, int32_t lien, uint32_t attente,
                                              Possede<TInfosFlux>& reponse, TypeInfosTransfert& transfert)
{
  IPtr<IInterlocuteur> interlocuteur = Lien(lien);
  TCommandeDemanderInfosFlux commande(interlocuteur.get(), infos);
  Executer(commande, attente);
  transfert = commande.Transfert;
  reponse = std::move(commande.Reponse);
}

void TServiceTransfertFlux::DemanderFlux(int32_t lien, uint32_t attente, int32_t identTransfert, int32_t nombreVoulu,
                                         QIODevice* flux)
{
  IPtr<IInterlocuteur> interlocuteur = Lien(lien);
  const int32_t nombre = TailleMorceau(nombreVoulu, flux);
  TCommandeDemanderFlux commande(interlocuteur.get(), identTransfert, int32_t(flux->pos()), nombre);
  Executer(commande, attente);
  // Fewer bytes would never end the transfer; more would pass the size announced.
  if (commande.Octets.size() != nombre)
    throw Exception(Format(ServiceTransfertFlux_RS_MorceauIncorrect_DD, {int64_t(commande.Octets.size()), nombre}));
  if (flux->write(commande.Octets) != nombre) throw EWriteError(Serialisation_RS_ErreurEcritureFlux);
}

void TServiceTransfertFlux::EnvoyerInfosFlux(TInfosFlux* infos, int32_t lien, uint32_t attente,
                                             TypeInfosTransfert& transfert)
{
  IPtr<IInterlocuteur> interlocuteur = Lien(lien);
  TCommandeEnvoyerInfosFlux commande(interlocuteur.get(), infos, transfert.Taille);
  Executer(commande, attente);
  transfert.IdentTransfert = commande.Transfert.IdentTransfert;
}

void TServiceTransfertFlux::EnvoyerFlux(int32_t lien, uint32_t attente, int32_t identTransfert, int32_t nombreVoulu,
                                        QIODevice* flux)
{
  IPtr<IInterlocuteur> interlocuteur = Lien(lien);
  const int32_t position = int32_t(flux->pos());
  QByteArray octets = flux->read(TailleMorceau(nombreVoulu, flux));
  TCommandeEnvoyerFlux commande(interlocuteur.get(), identTransfert, position, std::move(octets));
  Executer(commande, attente);
}

void TServiceTransfertFlux::SignalerFinTransfert(int32_t lien, uint32_t attente, int32_t identTransfert, bool succes)
{
  IPtr<IInterlocuteur> interlocuteur = Lien(lien);
  TCommandeSignalerTransfertFluxTermine commande(interlocuteur.get(), identTransfert, succes);
  Executer(commande, attente);
}

} // namespace kol

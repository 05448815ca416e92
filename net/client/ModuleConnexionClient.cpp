#include "net/client/ModuleConnexionClient.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/remote/InterlocuteurServeur.h"

namespace kol {

TGestionnaireInterlocuteurs* CreerInterlocuteursClient(TVhClientServeur* aClient,
                                                       TMulticastEventsManager* aGestionnaireEvenements)
{
  TGestionnaireInterlocuteurs* gestionnaire = InstallerGestionnaireInterlocuteurs();
  for (int32_t numero : InterlocuteursServeurClient) {
    IPtr<IInterlocuteur> interlocuteur;
    CreerInterlocuteurServeur(numero, {IPtr<ICommuniquantReseau>(static_cast<ICommuniquantReseau*>(aClient))},
                              interlocuteur, aGestionnaireEvenements, 0);
    gestionnaire->Ajouter({numero}, interlocuteur.get());
  }
  return gestionnaire;
}

void TelechargerBaseEnRequete(TVhClient& aClient, ITelechargementBaseClient& aTelechargement)
{
  aClient.DebuterRequete();
  try {
    aTelechargement.TelechargerBase();
  } catch (...) {
    if (aClient.RequeteEnCours()) aClient.TerminerRequete();
    throw;
  }
  if (aClient.RequeteEnCours()) aClient.TerminerRequete();
}

TModuleConnexionClient::TModuleConnexionClient(std::function<bool()> aOccupe,
                                               std::function<IPtr<ISimulationNetBase>()> aBaseCourante)
    : FClient(std::make_unique<TVhClientDonnees>()), FBaseCourante(std::move(aBaseCourante))
{
  FClient->SurChangementModeExclusif =
      TCommunicationTcp::TOnChangementModeExclusif(this, &TModuleConnexionClient::ModeExclusifChange);
  FClient->SetAdresseIpServeur(QStringLiteral("127.0.0.1"));
  FClient->ConnexionTcpAutomatique = false;
  FClient->FonctionOccupe = std::move(aOccupe);
  ClientBaseUtilisateur::SetClientPrimaire(FClient.get());
}

TModuleConnexionClient::~TModuleConnexionClient()
{
  if (ClientBaseUtilisateur::ClientPrimaire() == FClient.get()) ClientBaseUtilisateur::SetClientPrimaire(nullptr);
  FClient->SurChangementModeExclusif = nullptr;
}

void TModuleConnexionClient::ModeExclusifChange(TObject*, bool aValeur, TypeGenreProcess aGenre,
                                                int32_t aIdentConnexion, bool, uint8_t, int32_t)
{
  if (aGenre != TypeGenreProcess::GP_Client || aIdentConnexion != FClient->IdentConnexion()) return;
  IPtr<ISimulationNetBase> base = FBaseCourante ? FBaseCourante() : IPtr<ISimulationNetBase>();
  if (!base) return;
  if (aValeur)
    base->DebuterSimulation();
  else
    base->TerminerSimulation();
}

} // namespace kol

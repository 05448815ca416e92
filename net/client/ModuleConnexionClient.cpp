#include "net/client/ModuleConnexionClient.h"
#include "core/object/Format.h"
#include "core/object/Ressources.h"
#include "net/base/OrdresStreamBase.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/format/BinaryFormatter.h"
#include "net/remote/InterlocuteurServeur.h"
#include <QBuffer>
#include <QScopeGuard>

namespace kol {

KOL_RS(ModuleConnexionClient_RS_BaseNonRecue_D, u"La base %d n'a pas été reçue du serveur");

TTelechargementNetBase::TTelechargementNetBase(TNetBase* aNetBase, int32_t aNumeroBase, uint32_t aMode)
    : TObjetInterfacable(true), FNetBase(aNetBase), FNumeroBase(aNumeroBase), FMode(aMode)
{}

void TTelechargementNetBase::TelechargerBase()
{
  Possede<TOrdreGetStreamBase> ordre(TOrdreGetStreamBase::Creer(FNumeroBase, FMode));
  IPtr<IResultat> resultat;
  ordre->Executer(TComportementSynchrone::Classe(), 0, resultat);
  if (resultat && resultat->EstErreur()) resultat->Lever();
  // The server answers an empty stream when it has no such base or could not write it.
  if (ordre->Flux.isEmpty()) throw Exception(Format(ModuleConnexionClient_RS_BaseNonRecue_D, {FNumeroBase}));
  QBuffer flux(&ordre->Flux);
  flux.open(QIODevice::ReadOnly);
  FNomBaseServeur = LireFluxBaseServeur(*FNetBase, flux);
}

QString LireFluxBaseServeur(TNetBase& aNetBase, QIODevice& aFlux)
{
  Possede<TBinaryFormatterWithSize> f(Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, &aFlux, false));
  QString nom;
  f->Read(nom);
  IPtr<IResultat> erreur;
  aNetBase.LireDepuisFluxAgglomere(f.get(), nullptr, erreur);
  if (erreur && erreur->EstErreur()) erreur->Lever();
  return nom;
}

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
  // Ended without its normal end: the held commands are dropped, not applied to a base that did not come.
  auto interrompue = qScopeGuard([&] {
    if (aClient.RequeteEnCours()) aClient.Tcp()->FinRequete();
  });
  aTelechargement.TelechargerBase();
  interrompue.dismiss();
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

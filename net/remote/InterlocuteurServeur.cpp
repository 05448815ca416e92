#include "net/remote/InterlocuteurServeur.h"
#include "net/remote/NetInvocateurService.h"
#include "net/remote/ServiceGestionProxies.h"
#include <QCoreApplication>
#include <QObject>

namespace kol {

namespace {
// Holds an interlocutor until Qt's deferred deletions run.
class TGardeInterlocuteurDifferee : public QObject {
public:
  explicit TGardeInterlocuteurDifferee(IPtr<IInterface> garde) : FGarde(std::move(garde)) {}

private:
  IPtr<IInterface> FGarde;
};
} // namespace

TInterlocuteurServeur::TInterlocuteurServeur(int32_t numero, TMulticastEventsManager* gestionnaireEvenements,
                                             uint32_t autorisationsSpeciales,
                                             std::vector<IPtr<ICommuniquantReseau>> communiquants)
    : TInterlocuteurReseau(numero, 1, TComportementSynchrone::Classe()), FCommuniquants(std::move(communiquants)),
      FAutorisationsSpeciales(autorisationsSpeciales), FGestionnaireEvenements(gestionnaireEvenements)
{
  if (FGestionnaireEvenements)
    FGestionnaireEvenements->Event<TEvenementCommunicationClient>().Add(
        TEvenementCommunicationClient(this, &TInterlocuteurServeur::SurEvenementCommunication));
}

TInterlocuteurServeur::~TInterlocuteurServeur()
{
  if (FGestionnaireEvenements)
    FGestionnaireEvenements->Event<TEvenementCommunicationClient>().Remove(
        TEvenementCommunicationClient(this, &TInterlocuteurServeur::SurEvenementCommunication));
  FCommuniquants.clear();
}

IPtr<ICommuniquantReseau> TInterlocuteurServeur::ObjetCommuniquant()
{
  for (const auto& c : FCommuniquants)
    if (c && c->TcpActif()) return c;
  return {};
}

TListeProxiesServicesInvocables* TInterlocuteurServeur::ListeProxies()
{
  if (FListeProxies) return FListeProxies.get();
  if (!ObjetCommuniquant()) return nullptr;
  Possede<TListeProxiesServicesInvocables> liste(new TListeProxiesServicesInvocables());
  try {
    IPtr<IInvocateurService> invocateur = CreerInvocateurServiceLocal(this, 0x7FFFFFFFu);
    invocateur->SetAutorisationsSpeciales(FAutorisationsSpeciales);
    RecupererProxiesDistants(*liste, invocateur.get());
  } catch (...) {
    return nullptr;
  }
  FListeProxies = std::move(liste);
  return FListeProxies.get();
}

void TInterlocuteurServeur::OublierProxiesDistants()
{
  // The list goes before the proxies it releases may come back here.
  Possede<TListeProxiesServicesInvocables> ancienne = std::move(FListeProxies);
  ancienne.reset();
}

void TInterlocuteurServeur::SurEvenementCommunication(ICommuniquantReseau* client,
                                                      TypeEvenementCommunicationClient evenement, int32_t identLocal,
                                                      int32_t identConnexion)
{
  bool notre = false;
  for (const auto& c : FCommuniquants)
    if (c.identite() == (client ? static_cast<IInterface*>(client) : nullptr)) notre = true;
  if (!notre) return;
  switch (evenement) {
  case TypeEvenementCommunicationClient::ECC_CommunicationPrete:
    if (identLocal == 0) FIdentConnexion = identConnexion;
    break;
  case TypeEvenementCommunicationClient::ECC_DeconnexionTCP: {
    // The remote proxies may hold the last references to this interlocutor (its manager gone): it outlives this
    // call, and the event too, since going during it would shift the event's later handlers. Unreachable then, it
    // lets go of its channels now, while their owner surely lives.
    IPtr<IInterface> garde(AsIInterface());
    OublierProxiesDistants();
    FIdentConnexion = 0;
    if (CompteurReferences() == 1 && QCoreApplication::instance()) {
      FCommuniquants.clear();
      std::make_unique<TGardeInterlocuteurDifferee>(std::move(garde)).release()->deleteLater();
    }
    break;
  }
  case TypeEvenementCommunicationClient::ECC_ChangementServeursPresents: break;
  }
}

void CreerInterlocuteurServeur(int32_t numero, std::vector<IPtr<ICommuniquantReseau>> communiquants,
                               IPtr<IInterlocuteur>& interlocuteur, TMulticastEventsManager* gestionnaireEvenements,
                               uint32_t autorisationsSpeciales)
{
  interlocuteur = NouvelleInterface<IInterlocuteur, TInterlocuteurServeur>(
      numero, gestionnaireEvenements, autorisationsSpeciales, std::move(communiquants));
}

} // namespace kol

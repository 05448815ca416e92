#include "net/client/UtilisateurConnecte.h"
#include "net/client/VclClientServeur.h"
#include "core/object/Extensions.h"
#include "net/remote/InterlocuteurReseau.h"
#include <QBuffer>

namespace kol {

TCommandeRecupererBaseUtilisateurs::TCommandeRecupererBaseUtilisateurs(bool liberationAutomatique)
    : TCommandeReseau(liberationAutomatique)
{
  SetAttendReponseParDefaut(true);
}

TCommandeRecupererBaseUtilisateurs* TCommandeRecupererBaseUtilisateurs::Creer(bool aPartiel)
{
  auto* c = new TCommandeRecupererBaseUtilisateurs(false);
  c->ApresConstruction();
  IPtr<IInterlocuteur> interlocuteur;
  if (IPtr<IGestionnaireInterlocuteurs> g = GestionnaireInterlocuteurs())
    g->Chercher(InterlocuteurBaseUtilisateurs, interlocuteur);
  c->SetInterlocuteur(interlocuteur.get());
  c->FPartiel = aPartiel;
  c->SetAttendReponse(true);
  return c;
}

void TCommandeRecupererBaseUtilisateurs::Traiter(IPtr<IResultat>& resultat)
{
  resultat.reset();
  IPtr<IGestionNetBaseUtilisateurs> base = GetExtensionDe<IGestionNetBaseUtilisateurs>();
  if (!base) return;
  QBuffer flux;
  flux.open(QIODevice::WriteOnly);
  base->Ecrire(&flux, FPartiel);
  FFlux = flux.data();
}

void TCommandeRecupererBaseUtilisateurs::SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::SerialiserRequete(formatter, format);
  formatter->Write(uint8_t(FPartiel ? 1 : 0));
}

void TCommandeRecupererBaseUtilisateurs::DeserialiserRequete(IFormatter* formatter,
                                                             TypeClasseFormatSerialisation format)
{
  TCommandeReseau::DeserialiserRequete(formatter, format);
  uint8_t partiel = 0;
  if (formatter->Read(partiel) >= 0) FPartiel = partiel != 0;
}

void TCommandeRecupererBaseUtilisateurs::SerialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TCommandeReseau::SerialiserReponse(formatter, format);
  formatter->Write(uint8_t(FPartiel ? 1 : 0));
  formatter->Write(uint32_t(FFlux.size()));
  if (!FFlux.isEmpty()) formatter->Write(FFlux.constData(), int32_t(FFlux.size()));
}

void TCommandeRecupererBaseUtilisateurs::DeserialiserReponse(IFormatter* formatter,
                                                             TypeClasseFormatSerialisation format)
{
  TCommandeReseau::DeserialiserReponse(formatter, format);
  uint8_t partiel = 0;
  uint32_t taille = 0;
  if (formatter->Read(partiel) < 0 || formatter->Read(taille) < 0) return;
  FPartiel = partiel != 0;
  // The size comes from the peer: nothing is allocated beyond what the stream holds.
  QIODevice* flux = formatter->Flux();
  if (taille > TailleMaxFluxBaseUtilisateurs || (flux && flux->bytesAvailable() < qint64(taille)))
    throw EReadError(QStringLiteral("TCommandeRecupererBaseUtilisateurs"));
  QByteArray octets(qsizetype(taille), Qt::Uninitialized);
  if (taille > 0 && formatter->Read(octets.data(), int32_t(taille)) < 0)
    throw EReadError(QStringLiteral("TCommandeRecupererBaseUtilisateurs"));
  FFlux = octets;
}

bool RecupererBaseUtilisateursServeur(bool aPartiel)
{
  Possede<TCommandeRecupererBaseUtilisateurs> commande(TCommandeRecupererBaseUtilisateurs::Creer(aPartiel));
  IPtr<IResultat> resultat;
  commande->Executer(TComportementSynchrone::Classe(), 0, resultat);
  if (resultat && resultat->EstErreur()) return false;
  IPtr<IGestionNetBaseUtilisateurs> base = GetExtensionDe<IGestionNetBaseUtilisateurs>();
  if (!base) return false;
  QBuffer flux;
  flux.setData(commande->Flux());
  flux.open(QIODevice::ReadOnly);
  base->Lire(&flux, commande->Partiel());
  return true;
}

void SignalerDechargementBase()
{
  IPtr<IInterlocuteur> interlocuteur;
  if (IPtr<IGestionnaireInterlocuteurs> g = GestionnaireInterlocuteurs()) g->Chercher(1, interlocuteur);
  if (!interlocuteur) return;
  TCommandeSignalerDechargementBase commande(interlocuteur.get());
  IPtr<IResultat> resultat;
  commande.Executer(TComportementAsynchrone::Classe(), 0, resultat);
}

namespace {
TVhClientServeur* ClientPrimaireCourant = nullptr;
TVhClientServeur* ClientSecondaireCourant = nullptr;
} // namespace

void ClientBaseUtilisateur::SetClientPrimaire(TVhClientServeur* aClient)
{
  ClientPrimaireCourant = aClient;
}
TVhClientServeur* ClientBaseUtilisateur::ClientPrimaire()
{
  return ClientPrimaireCourant;
}
void ClientBaseUtilisateur::SetClientSecondaire(TVhClientServeur* aClient)
{
  ClientSecondaireCourant = aClient;
}
TVhClientServeur* ClientBaseUtilisateur::GetClient()
{
  for (TVhClientServeur* c : {ClientPrimaireCourant, ClientSecondaireCourant})
    if (c && c->TcpActif()) return c;
  return nullptr;
}

void InitialiserUtilisateurConnecte()
{
  TCommandeRecupererBaseUtilisateurs::DeclarerMetaInfoClasse();
  TCommandeSignalerDechargementBase::DeclarerMetaInfoClasse();
}

} // namespace kol

#include "app/client/GestionReriRuzClient.h"
#include "app/application/FenetresMessages.h"
#include "core/object/Format.h"
#include "net/remote/InterlocuteurReseau.h"
#include <QUrl>

namespace kol {

KOL_RS(GestionReriRuzClient_RS_EchecConnexion, u"Echec Live@Edu\r\n\r\nDétails :\r\n");
KOL_RS(GestionReriRuzClient_RS_AdresseRefusee_S, u"Adresse de connexion refusée : %s");

namespace {

IPtr<IInterlocuteur> Lien()
{
  IPtr<IInterlocuteur> interlocuteur;
  if (IPtr<IGestionnaireInterlocuteurs> g = GestionnaireInterlocuteurs()) g->Chercher(LienReriRuz, interlocuteur);
  return interlocuteur;
}

IPtr<IServiceReriRuzServeur> ServiceServeur(IInterlocuteur* lien)
{
  TListeProxiesServicesInvocables* liste = lien ? lien->ListeProxies() : nullptr;
  if (!liste || !liste->GetService(IServiceReriRuzServeur::IID)) return {};
  return ServiceDe<IServiceReriRuzServeur>(*liste);
}

} // namespace

bool AdresseConnexionAcceptable(const QUrl& AUrl)
{
  return AUrl.isValid() && AUrl.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
         !AUrl.host().isEmpty();
}

TGestionReriRuzClient::TGestionReriRuzClient() : TObjetInterfacable(true), OuvrirAdresse(OuvrirDocumentParDefaut()) {}

bool TGestionReriRuzClient::DemanderUrlConnexion(uint8_t ACible)
{
  IPtr<IInterlocuteur> lien = Lien();
  IPtr<IServiceReriRuzServeur> service = ServiceServeur(lien.get());
  if (!service) return false;
  TOrdreIdentifiantConnexion ordre(lien.get());
  IPtr<IResultat> resultat;
  ordre.Executer(TComportementSynchrone::Classe(), 0, resultat);
  if (resultat && resultat->EstErreur()) resultat->Lever();
  service->DemanderUrlConnexion(int32_t(ordre.GetParametreCardinal(1)), ACible);
  return true;
}

void TGestionReriRuzClient::TraiterUrlConnexion(const QString& AUrl, const QString& AErreur)
{
  QString erreur = AErreur;
  if (!AUrl.isEmpty()) {
    const QUrl url(AUrl, QUrl::StrictMode);
    if (AdresseConnexionAcceptable(url)) {
      if (OuvrirAdresse) OuvrirAdresse(url.toString(QUrl::FullyEncoded));
      return;
    }
    erreur = Format(GestionReriRuzClient_RS_AdresseRefusee_S, {AUrl});
  }
  if (erreur.isEmpty()) return;
  AfficherFenetreMessage(ChargerChaineRessource(GestionReriRuzClient_RS_EchecConnexion) + erreur, QString(),
                         IconeErreur);
}

uint8_t TGestionReriRuzClientKV::GetEtatReriRuz()
{
  uint8_t mode = 0;
  uint32_t ident = 0;
  if (!FAcces.UtilisateurConnecte) return 0;
  FAcces.UtilisateurConnecte(mode, ident);
  const std::function<uint32_t(uint32_t)>* numero = nullptr;
  const std::function<int32_t(uint32_t)>* etat = &FAcces.EtatCompteEcole;
  switch (mode) {
  case 0:
    numero = &FAcces.NumeroReriRuzUtilisateur;
    etat = &FAcces.EtatCompteUtilisateurs;
    break;
  case 1:
    numero = &FAcces.NumeroReriRuzProfesseur;
    break;
  case 2:
    numero = &FAcces.NumeroReriRuzPersonnel;
    break;
  default:
    return 5; // ELE_Fantome
  }
  if (!*numero || !*etat) return 0;
  const int32_t e = (*etat)((*numero)(ident));
  return e < 0 || e > 255 ? 0 : uint8_t(e);
}

TInfosReriRuzClient::TInfosReriRuzClient(TMulticastEventsManager* AGestionnaireEvenements, ICommuniquantReseau* ALien)
    : FLien(ALien), FGestionnaireEvenements(AGestionnaireEvenements)
{
  if (FGestionnaireEvenements)
    FGestionnaireEvenements->Event<TEvenementCommunicationClient>().Add(
        TEvenementCommunicationClient(this, &TInfosReriRuzClient::SurEvenementCommunication));
}

TInfosReriRuzClient::~TInfosReriRuzClient()
{
  if (FGestionnaireEvenements)
    FGestionnaireEvenements->Event<TEvenementCommunicationClient>().Remove(
        TEvenementCommunicationClient(this, &TInfosReriRuzClient::SurEvenementCommunication));
}

void TInfosReriRuzClient::GetInfos(TypeInfosReriRuz& AInfos)
{
  if (!FInfosChargees) {
    try {
      IPtr<IInterlocuteur> lien = Lien();
      if (IPtr<IServiceReriRuzServeur> service = ServiceServeur(lien.get())) {
        TypeInfosReriRuz lues;
        service->GetInfosReriRuz(lues);
        FInfos = lues;
        FInfosChargees = true;
      }
    } catch (const std::exception&) {
      // Asked again at the next read.
    }
  }
  TInfosReriRuz::GetInfos(AInfos);
}

void TInfosReriRuzClient::SurEvenementCommunication(ICommuniquantReseau* AClient,
                                                   TypeEvenementCommunicationClient AEvenement, int32_t, int32_t)
{
  if (AClient != FLien || AEvenement != TypeEvenementCommunicationClient::ECC_DeconnexionTCP) return;
  FInfosChargees = false;
  FInfos = TypeInfosReriRuz();
}

} // namespace kol

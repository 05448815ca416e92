#pragma once
// Single sign-on to the ReriRuz portal: the client asks the server for a sign-on address for the connected person,
// the server answers later with a command carrying the address (opened in the browser) or an error; and the school's
// ReriRuz settings, fetched from the server at the first read after connecting.
#include "app/configuration/JournalEvenements.h"
#include "net/client/InfosReriRuz.h"
#include "net/remote/CommuniquantReseau.h"
#include <functional>

class QUrl;

namespace kol {

KOL_RS_DECLARER(GestionReriRuzClient_RS_EchecConnexion);
KOL_RS_DECLARER(GestionReriRuzClient_RS_AdresseRefusee_S);

// The link to the server that the sign-on and settings requests go through.
constexpr int32_t LienReriRuz = 1;

// Only an https address with a host is opened.
bool AdresseConnexionAcceptable(const QUrl& AUrl);

class TGestionReriRuzClient : public TObjetInterfacable, public virtual IGestionReriRuzClient {
  KOL_CLASSE(TGestionReriRuzClient, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionReriRuzClient)
public:
  TGestionReriRuzClient();
  // False when link 1 or the server's ReriRuz service is missing; errors of the exchange go on.
  bool DemanderUrlConnexion(uint8_t ACible) override;
  // An address that is not https is not opened: the error box says it was refused.
  void TraiterUrlConnexion(const QString& AUrl, const QString& AErreur) override;

  // Opens an address in the user's browser (xdg-open with the address as its one argument).
  TOuvrirDocument OuvrirAdresse;
};

// What the product's manager reads to tell the connected person's account state. The connected user, the users
// base and the teacher and staff tables are reached through these functions; a missing one answers "none".
struct TAccesEtatReriRuz {
  // Login mode (ML_*) and effective ident of the connected person.
  std::function<void(uint8_t& AModeDeLogin, uint32_t& AIdentEffectif)> UtilisateurConnecte;
  // The ReriRuz account number of the user (users base), teacher or staff member (school base) of that ident; 0
  // when there is no such article.
  std::function<uint32_t(uint32_t AIdent)> NumeroReriRuzUtilisateur;
  std::function<uint32_t(uint32_t AIdent)> NumeroReriRuzProfesseur;
  std::function<uint32_t(uint32_t AIdent)> NumeroReriRuzPersonnel;
  // The Etat of that account in the users base's or the school base's ReriRuz table; -1 when it is not live.
  std::function<int32_t(uint32_t ANumero)> EtatCompteUtilisateurs;
  std::function<int32_t(uint32_t ANumero)> EtatCompteEcole;
};

class TGestionReriRuzClientKV : public TGestionReriRuzClient {
  KOL_CLASSE(TGestionReriRuzClientKV, TGestionReriRuzClient)
public:
  explicit TGestionReriRuzClientKV(TAccesEtatReriRuz AAcces) : FAcces(std::move(AAcces)) {}
  uint8_t GetEtatReriRuz() override;

private:
  TAccesEtatReriRuz FAcces;
};

// The settings holder of the client: fetched once from the server's ReriRuz service on link 1 (a failure is tried
// again at the next read), forgotten when that link reports its disconnection.
class TInfosReriRuzClient : public TInfosReriRuz {
  KOL_CLASSE(TInfosReriRuzClient, TInfosReriRuz)
public:
  // ALien: the client link whose events say when the connection is lost (identity only).
  TInfosReriRuzClient(TMulticastEventsManager* AGestionnaireEvenements, ICommuniquantReseau* ALien);
  ~TInfosReriRuzClient() override;
  void GetInfos(TypeInfosReriRuz& AInfos) override;
  bool InfosChargees() const { return FInfosChargees; }

private:
  void SurEvenementCommunication(ICommuniquantReseau* AClient, TypeEvenementCommunicationClient AEvenement,
                                 int32_t AIdentLocal, int32_t AIdentConnexion);

  bool FInfosChargees = false;
  ICommuniquantReseau* FLien;
  TMulticastEventsManager* FGestionnaireEvenements;
};

} // namespace kol

#pragma once
// The connection road's services put together as the program registers them: the connection information, the users
// base and the connected user, stream transfer, the net-base cache, previous years, the client net base's helpers,
// the screens, the inactivity controller, the state machine and the TCP data module with its link's interlocutors.
// Everything is registered while the object lives, and removed in reverse order.
#include "app/client/FicheNetClient.h"
#include "app/client/InstanciateurBaseClient.h"
#include <memory>
#include <vector>

namespace kol {

struct IListeNetFormatterClass;
struct IEcransConnexion;
class TMachineAEtatsKolvaneClient;
class TMulticastEventsManager;
class TGestionnaireInterlocuteurs;
class TGestionBaseUtilisateurs;
class TGestionCacheNetBaseClient;
class TOutilsBasesClient;
class TControleurActiviteUtilisateurClient;
class TInformationsConnexion;

struct TParametresServicesConnexion {
  TEmplacementsParametresClient Emplacements;
  TReglagesFicheNetClient Reglages;
  // The formatter classes that recognise a base stream, for the net-base cache; the product's when nil.
  IPtr<IListeNetFormatterClass> Formatters;
  // What the instanciators make.
  TInstanciateurBaseClient::TFabriqueNetBase FabriqueNetBase;
  TInstanciateurBaseClient::TFabriqueProxies FabriqueLocaux;
  TInstanciateurBaseClient::TFabriqueProxies FabriqueDistants;
  // The screens; the headless ones when nil (both must then be nil).
  IPtr<IEcransConnexion> Ecrans;
  IPtr<IEcransFicheNetClient> EcransFiche;
  IPtr<IServicesFicheNetClient> Services;
};

class TServicesConnexionClient {
public:
  explicit TServicesConnexionClient(TParametresServicesConnexion AParametres);
  ~TServicesConnexionClient();
  TServicesConnexionClient(const TServicesConnexionClient&) = delete;
  TServicesConnexionClient& operator=(const TServicesConnexionClient&) = delete;

  // The machine starts in "recherche suspendue" over the data module.
  void Demarrer();

  TFicheNetClient& Fiche() const { return *FFiche; }
  TMachineAEtatsKolvaneClient& Machine() const { return *FMachine; }
  TInformationsConnexion& Informations() const { return *FInformations; }
  TGestionBaseUtilisateurs& BaseUtilisateurs() const { return *FBaseUtilisateurs; }
  TGestionCacheNetBaseClient& Cache() const { return *FCache; }
  TOutilsBasesClient& Outils() const { return *FOutils; }
  TControleurActiviteUtilisateurClient& ControleurActivite() const { return *FControleur; }

private:
  void Enregistrer(const std::vector<TGUID>& AIID, IInterface* AObjet);

  std::unique_ptr<TMulticastEventsManager> FEvenements;
  std::vector<TGUID> FEnregistres;
  std::vector<IPtr<IInterface>> FGardes;
  TInformationsConnexion* FInformations = nullptr;
  TGestionBaseUtilisateurs* FBaseUtilisateurs = nullptr;
  TGestionCacheNetBaseClient* FCache = nullptr;
  TOutilsBasesClient* FOutils = nullptr;
  TControleurActiviteUtilisateurClient* FControleur = nullptr;
  TMachineAEtatsKolvaneClient* FMachine = nullptr;
  Possede<TFicheNetClient> FFiche;
  bool FInterlocuteurs = false;
};

} // namespace kol

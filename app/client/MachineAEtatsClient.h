#pragma once
// The connection state machine: one object per state, a first-in first-out queue of the states asked for, and, at
// each idle call of the application, either one transition (the old state leaves, the new one arrives) or the idle
// work of the current state. The maker level adds the client-connection operations, each allowed or refused by the
// current state, over the client link of the TCP data module.
#include "app/client/InterfacesConnexion.h"
#include "core/object/Ressources.h"
#include <deque>
#include <memory>
#include <vector>

namespace kol {

class TTraceSimple;
class TMachineAEtatsClient;
struct IInformationsConnexion;
class TMachineAEtatsClientVarnholt;

KOL_RS_DECLARER(MachineAEtatsClient_RS_DejaEnMarche);
KOL_RS_DECLARER(MachineAEtatsClient_RS_NonDemarree);
KOL_RS_DECLARER(MachineAEtatsClient_RS_InformationsConnexionAbsentes);

// A state of the machine; the machine that owns it is its only link.
class TEtatConnexionClient : public TObject {
  KOL_CLASSE(TEtatConnexionClient, TObject)
  explicit TEtatConnexionClient(TMachineAEtatsClient& aMachine) : FMachine(aMachine) {}

  virtual void SurDepart(TEtatConnexionClient* /*aSuivant*/) {}
  virtual void SurArrivee(TEtatConnexionClient* /*aPrecedent*/) {}
  virtual void SurIdle(bool& aFini) { aFini = true; }

protected:
  TMachineAEtatsClient& Machine() const { return FMachine; }

private:
  TMachineAEtatsClient& FMachine;
};

// The predicates and guards that the maker level asks of the current state; all False here.
class TEtatConnexionClientVarnholt : public TEtatConnexionClient {
  KOL_CLASSE(TEtatConnexionClientVarnholt, TEtatConnexionClient)
  using TEtatConnexionClient::TEtatConnexionClient;

  virtual bool EstConnecte() { return false; }
  virtual bool EstEnCoursDeConnexion() { return false; }
  virtual bool EstDeconnecte() { return false; }
  virtual bool RechercheServeurEstSuspendue() { return false; }
  virtual bool EstEnEdition() { return false; }
  virtual bool EstEnSaisieDeLogin() { return false; }
  virtual bool EstDelogueDuServeur() { return false; }
  virtual bool ConnexionAuServeurEstPrete() { return false; }
  virtual bool OnPeutRechercherServeurs() { return false; }
  virtual bool OnPeutSuspendreRechercheServeurs() { return false; }
  virtual bool OnPeutSeConnecter() { return false; }
  virtual bool OnPeutSeDeconnecter() { return false; }
  virtual bool OnPeutSeLoguer() { return false; }
  virtual bool OnPeutSeDeloguer() { return false; }
  virtual bool OnPeutActiver() { return false; }
  virtual bool OnPeutDesactiver() { return false; }

protected:
  TMachineAEtatsClientVarnholt& MachineVarnholt() const;
};

class TEtatEnRechercheDeServeurs : public TEtatConnexionClientVarnholt {
  KOL_CLASSE(TEtatEnRechercheDeServeurs, TEtatConnexionClientVarnholt)
  using TEtatConnexionClientVarnholt::TEtatConnexionClientVarnholt;
  bool OnPeutSeConnecter() override { return true; }
};

class TEtatRechercheDeServeursSuspendue : public TEtatConnexionClientVarnholt {
  KOL_CLASSE(TEtatRechercheDeServeursSuspendue, TEtatConnexionClientVarnholt)
  using TEtatConnexionClientVarnholt::TEtatConnexionClientVarnholt;
  bool OnPeutRechercherServeurs() override { return true; }
  bool OnPeutSeConnecter() override { return true; }
};

class TEtatEnCoursDeConnexion : public TEtatConnexionClientVarnholt {
  KOL_CLASSE(TEtatEnCoursDeConnexion, TEtatConnexionClientVarnholt)
  using TEtatConnexionClientVarnholt::TEtatConnexionClientVarnholt;
};

class TEtatConnecte : public TEtatConnexionClientVarnholt {
  KOL_CLASSE(TEtatConnecte, TEtatConnexionClientVarnholt)
  using TEtatConnexionClientVarnholt::TEtatConnexionClientVarnholt;
  bool OnPeutSeLoguer() override { return true; }
  bool OnPeutSeDeconnecter() override { return true; }
};

class TEtatDeconnecte : public TEtatConnexionClientVarnholt {
  KOL_CLASSE(TEtatDeconnecte, TEtatConnexionClientVarnholt)
  using TEtatConnexionClientVarnholt::TEtatConnexionClientVarnholt;
  bool OnPeutRechercherServeurs() override { return true; }
  bool OnPeutSeConnecter() override { return true; }
};

class TEtatLogue : public TEtatConnexionClientVarnholt {
  KOL_CLASSE(TEtatLogue, TEtatConnexionClientVarnholt)
  using TEtatConnexionClientVarnholt::TEtatConnexionClientVarnholt;
  bool OnPeutSeDeloguer() override { return true; }
};

class TEtatDelogue : public TEtatConnexionClientVarnholt {
  KOL_CLASSE(TEtatDelogue, TEtatConnexionClientVarnholt)
  using TEtatConnexionClientVarnholt::TEtatConnexionClientVarnholt;
};

class TEtatBaseChargee : public TEtatConnexionClientVarnholt {
  KOL_CLASSE(TEtatBaseChargee, TEtatConnexionClientVarnholt)
  using TEtatConnexionClientVarnholt::TEtatConnexionClientVarnholt;
  bool OnPeutActiver() override { return true; }
  bool OnPeutSeDeloguer() override { return true; }
};

class TEtatActive : public TEtatConnexionClientVarnholt {
  KOL_CLASSE(TEtatActive, TEtatConnexionClientVarnholt)
  using TEtatConnexionClientVarnholt::TEtatConnexionClientVarnholt;
};

class TEtatDesactive : public TEtatConnexionClientVarnholt {
  KOL_CLASSE(TEtatDesactive, TEtatConnexionClientVarnholt)
  using TEtatConnexionClientVarnholt::TEtatConnexionClientVarnholt;
};

class TMachineAEtatsClient : public TObjetInterfacable {
  KOL_CLASSE(TMachineAEtatsClient, TObjetInterfacable)
  // The trace "TraceMachineAEtats", at the level "EtatsClient" of the machine's trace settings (0: nothing).
  explicit TMachineAEtatsClient(bool aLiberationAutomatique = true);
  ~TMachineAEtatsClient() override;
  TMachineAEtatsClient(const TMachineAEtatsClient&) = delete;
  TMachineAEtatsClient& operator=(const TMachineAEtatsClient&) = delete;

  virtual void CreerEtats() = 0;
  // Leaves the current state (its exceptions reach the caller) and stops; the queue stays as it is.
  virtual void Arreter();
  // One transition, or the current state's idle work; nothing, Done untouched, when stopped or paused.
  virtual void Traiter(bool& aFini);

  // The first state arrives through the queue at the next idle call, after no state.
  void Demarrer(TEtatConnexionClient* aPremier);
  void Suspendre();
  void Reprendre();
  // A state equal to the last one queued is not queued again; nil is never queued.
  void EmpilerEtat(TEtatConnexionClient* aEtat);
  bool Transiter();
  // The owned state of that class or of a class derived from it; nil when there is none.
  TEtatConnexionClient* EtatDeClasse(TClasse aClasse) const;

  TEtatConnexionClient* EtatCourant() const { return FEtatCourant; }
  const std::deque<TEtatConnexionClient*>& Pile() const { return FPile; }
  const std::vector<std::unique_ptr<TEtatConnexionClient>>& Etats() const { return FEtats; }
  bool EnMarche() const { return FEnMarche; }
  bool EnPause() const { return FEnPause; }
  TTraceSimple& Trace() const { return *FTrace; }

protected:
  void AjouterEtat(std::unique_ptr<TEtatConnexionClient> aEtat) { FEtats.push_back(std::move(aEtat)); }
  // Called by the most derived constructor, when the states can be made.
  void InitialiserEtats();

private:
  QString TextePile() const;

  std::vector<std::unique_ptr<TEtatConnexionClient>> FEtats;
  std::deque<TEtatConnexionClient*> FPile;
  bool FEnMarche = false;
  bool FEnPause = false;
  bool FEtatsCrees = false;
  TEtatConnexionClient* FEtatCourant = nullptr;
  std::unique_ptr<TTraceSimple> FTrace;
};

class TMachineAEtatsClientVarnholt : public TMachineAEtatsClient, public virtual IMachineAEtatsClientVarnholt {
  KOL_CLASSE(TMachineAEtatsClientVarnholt, TMachineAEtatsClient)
  KOL_INTERFACES(TMachineAEtatsClient, IMachineAEtatsClientVarnholt)
public:
  using TMachineAEtatsClient::Demarrer;
  using TMachineAEtatsClient::TMachineAEtatsClient;

  // ---- IMachineAEtatsClientVarnholt ----
  void Demarrer(const IPtr<IGestionClient>& aGestionClient) override;
  void Suspendre() override { TMachineAEtatsClient::Suspendre(); }
  void Reprendre() override { TMachineAEtatsClient::Reprendre(); }
  // Lets the data module go first.
  void Arreter() override;
  void Traiter(bool& aFini) override { TMachineAEtatsClient::Traiter(aFini); }
  bool LancerRechercheServeurs() override;
  bool RecupererBaseUtilisateurs() override;
  bool RechercherServeurs() override;
  void PasserEnRechercheDeServeurs() override;
  bool SuspendreRechercheServeurs() override;
  void PasserEnRechercheSuspendue() override;
  bool SeConnecter() override;
  void PasserConnecte() override;
  bool SeDeconnecter() override;
  void PasserDeconnecte() override;
  bool SeLoguer(TypeStatutConnection aStatut) override;
  void PasserLogue() override;
  bool SeDeloguer() override;
  void PasserDelogue() override;
  void PasserBaseChargee() override;
  bool Activer() override;
  // The product machine has no active or inactive state: these two queue nothing there.
  void PasserActive() override;
  bool Desactiver() override;
  void PasserDesactive() override;

  // ---- in slot order ----
  virtual bool ConnexionDirecte() { return false; }
  virtual void ActionRechercherServeurs() { LancerRechercheServeurs(); }
  virtual void ActionSuspendreRechercheServeurs() {}
  virtual void ActionSeConnecter();
  virtual void ActionSeDeconnecter();
  virtual void ActionSeLoguer(TypeStatutConnection aStatut);
  virtual void ActionSeDeloguer() {}
  virtual void ActionActiver() {}
  virtual void ActionDesactiver() {}

  const IPtr<IGestionClient>& GestionClient() const { return FGestionClient; }
  // The link of the data module; nil before the start or after the stop.
  TVhClientDonnees* ClientDonnees() const;
  // The current state as the maker level sees it; nil before the first transition.
  TEtatConnexionClientVarnholt* EtatCourantVarnholt() const;

protected:
  // Queues the owned state of that class, when there is one.
  void PasserEtat(TClasse aClasse);
  // Raises when the set-up registered none.
  static IPtr<IInformationsConnexion> InformationsConnexion();

private:
  // The guard of the current state; no state allows nothing.
  template <class F>
  bool Autorise(F aGarde) const;
  TVhClientDonnees& ClientDemarre() const;

  IPtr<IGestionClient> FGestionClient;
};

} // namespace kol

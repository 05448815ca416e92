#pragma once
// The net base that manages the transactions of its in-memory base: it installs itself as the base's transaction
// manager, keeps the innermost open transaction, counts the simulations and writes the committed modification
// commands through its command channel.
#include "net/base/NetBase.h"
#include "net/base/NetTransaction.h"

namespace kol {

class TNetBaseTrans : public TNetBase,
                      public virtual IGestionNetModifParametreBase,
                      public virtual IBaseTrans,
                      public virtual INetBaseTrans,
                      public IDestinationCommandes {
  KOL_CLASSE(TNetBaseTrans, TNetBase)
  KOL_INTERFACES(TNetBase, IGestionNetModifParametreBase, IBaseTrans, INetBaseTrans, ISimulationNetBase)
  // Installs itself in the in-memory base (the net base's constructor cannot reach this class's SetBaseXi).
  TNetBaseTrans(int32_t ANumeroBase, TypeClasseSessionDeTravail AClasseSessionDeTravail,
                TypeClasseNetFichier AClassePremierFichier, TMulticastEventsManager* AGestionnaireEvenementsApplication,
                const IPtr<IPersonnalisationNetBase>& APersonnalisation, TypeClasseFormatter AClasseFormatter,
                uint32_t AEtats, TBaseXi* ABaseXi);
  // Open transactions are rolled back and the in-memory base forgets its manager.
  ~TNetBaseTrans() override;

  // ---- IBaseTrans, INetBaseTrans ----
  void DemarrerTransaction(bool ASimulation, IPtr<ITransactionBase>& ATransaction) override;
  void GetTransaction(IPtr<ITransactionBase>& ATransaction) override { ATransaction = FTransactionCourante; }
  void SetTransaction(ITransactionBase* ATransaction) override;
  bool EstEnSimulation() override;
  void DebuterSimulation() override;
  void TerminerSimulation() override;
  void CommitCommandes(TListeCommandesModif& ACommandes, bool AReconnexionAutorisee, bool AEcrireEtAbandonner) override;

  // Nothing here.
  void NotifierModificationParametreBase(const QString& ANomParametres, int32_t ANumeroParametre,
                                         const TTableauParametres& AValeurs, bool AOption, int32_t ANombre) override;

  // ---- overrides of the net base ----
  void SetBaseXi(TBaseXi* ABaseXi) override;
  // Reading publishes nothing.
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void FichierDetruit(TNetFichier* AFichier) override;
  // Rolls back every open transaction first.
  void Fermeture() override;
  bool EnTransaction() override { return bool(FTransactionCourante); }

  TNetFichier* CanalCommandes() const { return FCanalCommandes; }
  void SetCanalCommandes(TNetFichier* AFichier) { FCanalCommandes = AFichier; }

protected:
  // ---- IDestinationCommandes ----
  bool DiffusionCommandesActive() override { return EcritureDirecteEtDiffusionActives(); }
  void EcrireSurCanalCommandes(const std::vector<TCommandeModification*>& ACommandes) override;
  void ReouvrirCanalCommandes() override;
  TNetNotifiantReseau* NotifiantCommandes() override { return Notifiant(); }

private:
  void AnnulerTransactions();
  void Installer(TBaseXi* ABaseXi, bool AInstaller);

  TNetFichier* FCanalCommandes = nullptr; // not owned
  IPtr<ITransactionNetBase> FTransactionCourante;
};

} // namespace kol

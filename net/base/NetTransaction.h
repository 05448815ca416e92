#pragma once
// Transactions of a net base: one object per open level, over every table and the transactional singletons of the
// in-memory base, carrying the undo information of other layers; the network kind also gathers the modification
// commands of its level until the outermost level commits them through the base's command channel.
#include "core/xi/BaseXi.h"
#include "core/xi/Transactions.h"
#include "net/format/CommandeModification.h"
#include <vector>

namespace kol {

class TNetNotifiantReseau;

KOL_RS_DECLARER(NetBaseTrans_RS_EvtEcritureArticle);
KOL_RS_DECLARER(NetBaseTrans_RS_ArretEcritureCommande);
KOL_RS_DECLARER(NetBaseTrans_RS_ArretReconnexionEnEchec);
KOL_RS_DECLARER(NetBaseTrans_RS_ArretExceptionInattendue);

// Modification commands owned by whoever holds the list.
using TListeCommandesModif = std::vector<Possede<TCommandeModification>>;

// Receives the changes of the settings blocks of a net base (the block's name added to what the block gives).
struct IGestionNetModifParametreBase : virtual IInterface {
  KOL_IID("{58C30CAF-6CA4-4BC8-BB1D-9D0A608482E6}");
  virtual void NotifierModificationParametreBase(const QString& ANomParametres, int32_t ANumeroParametre,
                                                 const TTableauParametres& AValeurs, bool AOption, int32_t ANombre) = 0;

protected:
  ~IGestionNetModifParametreBase() = default;
};

struct ITransactionNetBase : virtual ITransactionBase {
  KOL_IID("{7B85FE73-B4DC-4049-B335-2922E75FF2A3}");
  // Appended in order; the transaction takes them.
  virtual void AjouterCommandes(TListeCommandesModif ACommandes) = 0;

protected:
  ~ITransactionNetBase() = default;
};

// The simulation alone: what the client's connection code needs of a net base while it holds the exclusive mode.
struct ISimulationNetBase : virtual IInterface {
  KOL_IID("{4E0A9D37-1C6B-4F82-A5E3-7B29C0D81F46}");
  virtual void DebuterSimulation() = 0;
  virtual void TerminerSimulation() = 0;

protected:
  ~ISimulationNetBase() = default;
};

struct INetBaseTrans : virtual IBaseTrans, virtual ISimulationNetBase {
  KOL_IID("{6803F3A5-D034-4B22-A147-35A4021DD1FF}");
  // Writes the commands through the command channel. The commands written leave the list (passed on or freed);
  // those neither written nor passed on stay in it.
  virtual void CommitCommandes(TListeCommandesModif& ACommandes, bool AReconnexionAutorisee,
                               bool AEcrireEtAbandonner) = 0;

protected:
  ~INetBaseTrans() = default;
};

class TTransactionBaseMemoire : public TObjetInterfacable, public virtual ITransactionBase {
  KOL_CLASSE(TTransactionBaseMemoire, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ITransactionBase)
  // Self-releasing; Ouvrir makes it the base's current transaction, once the object is complete.
  TTransactionBaseMemoire(IBaseTrans* ABase, bool ASimulation, TBaseXi* ABaseXi);
  ~TTransactionBaseMemoire() override;

  // Levels, simulation flag and the transactions of the in-memory base's tables.
  virtual void Ouvrir();
  // The base is going: ending the transaction afterwards only raises.
  virtual void OublierBase() { FBase = nullptr; }

  int32_t Niveau() override { return FNiveau; }
  void Rollback() override;
  void Commit() override;
  void DemarrerSousTransaction(IPtr<ITransactionBase>& ATransaction) override;
  void AjouterInfosSupplementaires(std::vector<TInfosTransactionSupplementaire*> AInfos) override;
  TInfosTransactionSupplementaire* GetInfosSupplementaires(const QString& ANom) override;
  void GetTransactionParente(IPtr<ITransactionBase>& ATransaction) override { ATransaction = FTransactionParente; }
  bool EstSimulation() override { return FSimulation; }

protected:
  // Ending a transaction that is not the innermost: the inner ones and this one are rolled back, then it raises.
  void GestionOubliFinTransaction();
  virtual void TravailCommit();
  virtual void TravailRollback();
  // The parent becomes current again.
  virtual void EtapeFin();
  const IPtr<ITransactionBase>& TransactionParente() const { return FTransactionParente; }

private:
  bool DansChaineDeLaBase();

  int32_t FNiveau = 0;
  // Not counted: the net base outlives its chain, and forgets the transactions it ends when destroyed.
  IBaseTrans* FBase;
  IPtr<ITransactionBase> FTransactionParente;
  TypeTransactionBaseXi FTransactionBaseXi;
  bool FSimulation;
  std::vector<Possede<TInfosTransactionSupplementaire>> FInfosSupplementaires;
  TBaseXi* FBaseXi; // the tables opened by Ouvrir
};

class TNetTransaction : public TTransactionBaseMemoire, public virtual ITransactionNetBase {
  KOL_CLASSE(TNetTransaction, TTransactionBaseMemoire)
  KOL_INTERFACES(TTransactionBaseMemoire, ITransactionNetBase)
  TNetTransaction(INetBaseTrans* ABase, bool ASimulation, TBaseXi* ABaseXi);

  // Counts a simulation on the base.
  void Ouvrir() override;
  void OublierBase() override;
  void AjouterCommandes(TListeCommandesModif ACommandes) override;
  int32_t NombreCommandes() const { return int32_t(FCommandes.size()); }

protected:
  // Commands go up to the parent; the outermost level commits them on the base.
  void TravailCommit() override;
  void TravailRollback() override;
  void EtapeFin() override;

private:
  INetBaseTrans* FBaseTrans;
  TListeCommandesModif FCommandes;
};

// What committing commands needs of a net base: its direct-writing flag, its command channel and its notifier.
class IDestinationCommandes {
public:
  virtual bool DiffusionCommandesActive() = 0;
  // Raises on failure.
  virtual void EcrireSurCanalCommandes(const std::vector<TCommandeModification*>& ACommandes) = 0;
  virtual void ReouvrirCanalCommandes() = 0;
  virtual TNetNotifiantReseau* NotifiantCommandes() = 0;

protected:
  ~IDestinationCommandes() = default;
};

// CommitCommandes of a net base: a failure that the base cannot recover from raises EExceptionArretServeurNecessaire;
// a failed write is retried once after reopening the channel when AReconnexionAutorisee.
void CommitCommandesSur(IDestinationCommandes& ADestination, TListeCommandesModif& ACommandes,
                        bool AReconnexionAutorisee, bool AEcrireEtAbandonner);

} // namespace kol

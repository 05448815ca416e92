#pragma once
// The in-memory base: the settings blocks, tables, genre associations, references, query objects and display queries
// of one school base, built in fixed steps (each a virtual operation that the school base overrides), with the list
// of service proxies through which its services are reached and the publisher of its changes.
#include "core/object/Evenements.h"
#include "core/xi/ArticlesInitiaux.h"
#include "core/xi/ObjetTransactionnel.h"
#include "core/xi/Publication.h"
#include "core/xi/Transactions.h"
#include "core/xi/XiClientServeur.h"
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kol {

class TBaseXi;
class TListeProxiesServicesInvocables;

// Base classes of the query objects and of the display queries.
class TRequetesXi : public TObjetInterfacable {
  KOL_CLASSE(TRequetesXi, TObjetInterfacable)
  using TObjetInterfacable::TObjetInterfacable;
};

class TRequetesVisu : public TRequetesXi {
  KOL_CLASSE(TRequetesVisu, TRequetesXi)
  using TRequetesXi::TRequetesXi;
};

// The opening and closing of an in-memory base, told by the network base.
using TNotifOpenCloseBaseXi = TMethode<void(TBaseXi* ABase, TypeOperationOuverture AEvenement)>;

// The publisher of a base: table changes on "XICS" paths, settings blocks on "PARAMBASE" paths. It counts the live
// subscriptions of each table so that a change nobody listens to costs one look-up.
class TPublisherBaseXi : public TPublisherParametresBase {
  KOL_CLASSE(TPublisherBaseXi, TPublisherParametresBase)
  explicit TPublisherBaseXi(TBaseXi* ABase) : FBase(ABase) {}

  // Withheld while the base's transactions are a simulation.
  bool NotificationsBloquees() override;

  // "XICS", the table's class, the operation (unless generic without number), the number (unless 0).
  static TypeCheminEvenement CheminTable(const TXi* ATable, TypeOperation AOperation, uint32_t ANumero);
  bool AbonnerTable(const TXi* ATable, TypeOperation AOperation, uint32_t ANumero,
                    const TypeCallbackNotification& ACallback);
  bool DesabonnerTable(const TXi* ATable, TypeOperation AOperation, uint32_t ANumero,
                       const TypeCallbackNotification& ACallback);
  void NotifierTable(const TXi* ATable, TypeOperation AOperation, void* AArg, uint32_t ANumero);

  // Live subscriptions naming the table (nullptr: those naming none); 0 when none.
  int32_t NombreAbonnements(const TXi* ATable) const;
  TBaseXi* Base() const { return FBase; }

private:
  TBaseXi* FBase;
  std::unordered_map<const TXi*, int32_t> FAbonnementsParTable;
};

class TBaseXi : public TObject, private ITablesArticlesInitiaux {
  KOL_CLASSE(TBaseXi, TObject)
  // Makes the base and runs its build steps; an exception of a step propagates and nothing is kept.
  template <class T, class... A>
  static std::unique_ptr<T> Creer(A&&... AArguments)
  {
    std::unique_ptr<T> b(new T(std::forward<A>(AArguments)...));
    b->Construire();
    return b;
  }
  ~TBaseXi() override;
  TBaseXi(const TBaseXi&) = delete;
  TBaseXi& operator=(const TBaseXi&) = delete;

  // ---- build steps and other virtual operations ----
  virtual void CreerParametres() {}
  virtual void CreerTables() = 0;
  virtual void DeclarerAssociations() {}
  virtual void CreerRequetes() {}
  virtual void CreerRequetesVisu() {}
  virtual void SetServices(TListeProxiesServicesInvocables* AServices) { FServices = AServices; }
  // The table classes whose unreferenced articles SupprimerArticlesNonReferences removes.
  virtual std::vector<TClasse> ClassesTablesANettoyer() const { return {}; }
  // Puts the settings blocks back to their defaults; the last step of emptying the base.
  virtual void InitialiserParametres() {}
  virtual TBaseXi* BaseXi() { return this; }
  // Deletes the unreferenced articles of those tables; a refused deletion leaves its article.
  virtual void SupprimerArticlesNonReferences();

  // ---- registration, by the steps; the base owns what it is given ----
  TParametresBase* AjouterParametres(TParametresBase* ABloc);
  TXiClientServeur_* AjouterTable(TXiClientServeur_* ATable);
  TRequetesXi* AjouterRequetes(TRequetesXi* ARequetes);
  template <class T>
  T* AjouterTable(T* ATable)
  {
    AjouterTable(static_cast<TXiClientServeur_*>(ATable));
    return ATable;
  }

  // ---- tables, in creation order ----
  int32_t NombreTables() const override { return int32_t(FTables.size()); }
  // nullptr out of range.
  TXiClientServeur_* GetTableParIndice(int32_t AIndice) const;
  // The table of exactly that class.
  TXiClientServeur_* GetTable(TClasse AClasse) const;
  // The table of that class, else the first in table order that derives from it.
  TXiClientServeur_* TableDeClasse(TClasse AClasse);
  template <class T>
  T* Table() const
  {
    return static_cast<T*>(GetTable(T::Classe()));
  }
  std::vector<TXi*> Tables() const;

  int32_t NombreParametres() const { return int32_t(FParametres.size()); }
  TParametresBase* Parametres(int32_t AIndice) const { return FParametres[size_t(AIndice)].get(); }
  int32_t NombreRequetes() const { return int32_t(FRequetes.size()); }
  TRequetesXi* Requetes(int32_t AIndice) const { return FRequetes[size_t(AIndice)].get(); }

  // ---- services and transactions ----
  TListeProxiesServicesInvocables* Services() const { return FServices; }
  // The service of interface I through the proxy list; empty when none is registered.
  template <class I>
  void GetService(IPtr<I>& AInterface) const
  {
    AInterface = Supports<I>(ServiceParGuid(I::IID));
  }
  const IPtr<IBaseTrans>& Transactions() const { return FTransactions; }
  // Empty when the base has no transaction manager.
  void DemarrerTransaction(bool AArgument, IPtr<ITransactionBase>& ATransaction);

  // ---- initial articles ----
  void DeclarerGestionnaireArticlesInitiaux(TClasse AClasseTable,
                                            const IPtr<IGestionnaireArticlesInitiaux>& AGestionnaire);
  // No class: every table in table order.
  void GererArticlesInitiaux(TClasse AClasseTable, bool AIndicateur);

  // ---- references ----
  void DeclarerReferencesTables();
  void DeclarerValeursInterditesTables();

  // Empties every table (the tables stay), resets the singletons, then puts the settings blocks back to their
  // defaults.
  void Vider();

  int32_t Numero() const { return FNumero; }
  TCollectionSingletonsTransactionnels& Singletons() const { return *FSingletons; }
  TAssocParGenreValeurEtTable* Associations() const { return FAssociations.get(); }
  TPublisherBaseXi* Publisher() const { return FPublisher.get(); }
  std::map<TClasse, TObject*>& ObjetsParClasse() { return FObjetsParClasse; }
  std::vector<Possede<TObject>>& Objets() { return FObjets; }

protected:
  explicit TBaseXi(int32_t ANumero);
  // The build sequence, run by Creer once the most derived class is complete.
  void Construire();

private:
  friend struct TSetupBaseXi;
  IPtr<IInterface> ServiceParGuid(const TGUID& AGuid) const;
  TClasse ClasseTable(int32_t AIndice) const override;
  int32_t NombreArticlesTable(TClasse AClasseTable) const override;

  TListeProxiesServicesInvocables* FServices = nullptr; // the set-up's
  std::unique_ptr<TCollectionSingletonsTransactionnels> FSingletons;
  std::map<TClasse, TObject*> FObjetsParClasse;
  std::vector<Possede<TObject>> FObjets;
  std::unique_ptr<TGestionnairesArticlesInitiaux> FGestionnairesArticlesInitiaux;
  std::unordered_map<TClasse, TXiClientServeur_*> FTablesParClasse;
  std::unordered_map<TClasse, TXiClientServeur_*> FTablesParAncetre;
  int32_t FNumero;
  IPtr<IBaseTrans> FTransactions;
  std::vector<Possede<TParametresBase>> FParametres;
  std::vector<Possede<TXiClientServeur_>> FTables;
  std::vector<Possede<TRequetesXi>> FRequetes;
  std::unique_ptr<TAssocParGenreValeurEtTable> FAssociations;
  std::unique_ptr<TPublisherBaseXi> FPublisher;
};

// Set-up operations over a base.
struct TSetupBaseXi {
  static void FixerTransactions(TBaseXi* ABase, const IPtr<IBaseTrans>& ATransactions);
  // SetServices only when the list changes.
  static void FixerServices(TBaseXi* ABase, TListeProxiesServicesInvocables* AServices);
  static bool EnTransaction(const TBaseXi* ABase);
  static void DemarrerTransactionTables(TBaseXi* ABase, TypeTransactionBaseXi& ATransaction);
  static void CommitTables(TypeTransactionBaseXi& ATransaction);
  static void RollbackTables(TypeTransactionBaseXi& ATransaction);
  static void AbandonnerTransactionTables(TypeTransactionBaseXi& ATransaction);
};

} // namespace kol

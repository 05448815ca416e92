#pragma once
// Transactions of tables: a level per open transaction of a table, with the snapshot of its state fields, the saved
// states of its hooks and the articles created, backed up and deleted in it; and the base-wide transaction that
// begins, commits or rolls back every table of a base in table order.
#include "core/xi/Xi.h"
#include <QString>
#include <memory>
#include <span>
#include <vector>

namespace kol {

class TCollectionSingletonsTransactionnels;

class TInfosTransaction {
public:
  struct TypeSauvegarde {
    TArticleXi_* Sauvegarde; // its tag: the article's tag before the backup; its record: the record before
    TArticleXi_* Article;
  };
  struct TypeEtatHook {
    THookXi* Hook;
    std::unique_ptr<TObject> Etat;
  };

  std::unique_ptr<TEtatXi> FSnapshot;
  std::vector<TypeEtatHook> FEtatsHooks;
  int32_t FTag = 4;
  std::vector<TypeSauvegarde> FSauvegardes;
  std::vector<TArticleXi_*> FCrees;
  std::vector<TArticleXi_*> FSupprimes;

  TInfosTransaction* Englobante() const { return FSnapshot->FInfosTransaction; }
  bool CreeDans(const TArticleXi_* AArticle) const { return AArticle->FTransaction == FTag + 1; }
  bool TouchePar(const TArticleXi_* AArticle) const
  {
    return AArticle->FTransaction == FTag + 1 || AArticle->FTransaction == FTag + 2;
  }
};

// Extra undo information attached to a base transaction by other layers.
class TInfosTransactionSupplementaire : public TObject {
  KOL_CLASSE(TInfosTransactionSupplementaire, TObject)
  explicit TInfosTransactionSupplementaire(const QString& ANom = {}) : FNom(ANom) {}
  virtual void Rollback() = 0;
  virtual void Commit() {}
  const QString& Nom() const { return FNom; }

protected:
  QString FNom;
};

// A transaction on a base (made by the network base).
struct ITransactionBase : virtual IInterface {
  KOL_IID("{54D990DD-222B-4CBB-BF4F-50442241BE45}");
  virtual int32_t Niveau() = 0;
  virtual void Rollback() = 0;
  virtual void Commit() = 0;
  virtual void DemarrerSousTransaction(IPtr<ITransactionBase>& ATransaction) = 0;
  // The transaction takes the objects.
  virtual void AjouterInfosSupplementaires(std::vector<TInfosTransactionSupplementaire*> AInfos) = 0;
  virtual TInfosTransactionSupplementaire* GetInfosSupplementaires(const QString& ANom) = 0;
  virtual void GetTransactionParente(IPtr<ITransactionBase>& ATransaction) = 0;
  virtual bool EstSimulation() = 0;

protected:
  ~ITransactionBase() = default;
};

// A base that manages its transactions (the network base), installed in the in-memory base.
struct IBaseTrans : virtual IInterface {
  KOL_IID("{92228485-0FE8-497E-89A9-02E55EDEFE63}");
  virtual void DemarrerTransaction(bool ASimulation, IPtr<ITransactionBase>& ATransaction) = 0;
  // The current transaction, none outside transactions.
  virtual void GetTransaction(IPtr<ITransactionBase>& ATransaction) = 0;
  virtual void SetTransaction(ITransactionBase* ATransaction) = 0;
  virtual bool EstEnSimulation() = 0;

protected:
  ~IBaseTrans() = default;
};

// A base-wide transaction: one begin on each table (nullptr for a missing table) and the singleton collection.
struct TypeTransactionBaseXi {
  TCollectionSingletonsTransactionnels* Singletons = nullptr;
  std::vector<TXi*> Tables;
};

// Class operations over the tables of a base, in table order (the base passes its table list).
struct TSetupTransactionsXi {
  static void DemarrerTransactionTables(std::span<TXi* const> ATables,
                                        TCollectionSingletonsTransactionnels* ASingletons,
                                        TypeTransactionBaseXi& ATransaction);
  static void CommitTables(TypeTransactionBaseXi& ATransaction);
  static void RollbackTables(TypeTransactionBaseXi& ATransaction);
  static void AbandonnerTransactionTables(TypeTransactionBaseXi& ATransaction);
};

} // namespace kol

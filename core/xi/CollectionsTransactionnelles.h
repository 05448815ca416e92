#pragma once
// Arrays of 32-bit values (and the slot array of article objects) that log every change into an undo journal while
// a transaction is open, so that a rollback gives them back exactly; transactions nest.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kol {

class TArticleXi_;

// The operation that undoes a logged change.
enum class TypeGenreRollback : uint8_t { opInsert = 0, opDel = 1, opMove = 2, opRestore = 3, opSet = 4 };

// Undo journal of one collection: the operations newest last, and the open transactions innermost last.
template <class T>
class TJournalRollback {
public:
  struct TypeOpRollback {
    TypeGenreRollback Genre;
    int32_t Position; // opRestore: the saved count, -1 once its array was dropped
    union {
      T Valeur;         // opInsert, opDel, opSet
      int32_t Source;   // opMove: the position to move back to
      uint32_t Tableau; // opRestore: its saved array in FTableaux
    };
  };
  struct TTransaction {
    size_t PrevOp;               // operations older than this transaction
    int64_t FullBackup = -1;     // its opRestore operation, -1 when none
  };

  void InitNewTrans() { FTransactions.push_back({FOps.size()}); }
  void AjouterOpPosVal(TypeGenreRollback AGenre, int32_t APosition, T AValeur)
  {
    TypeOpRollback op{AGenre, APosition, {}};
    op.Valeur = AValeur;
    FOps.push_back(op);
  }
  void AjouterMove(int32_t APosition, int32_t ASource)
  {
    TypeOpRollback op{TypeGenreRollback::opMove, APosition, {}};
    op.Source = ASource;
    FOps.push_back(op);
  }
  // Logs the clear of the innermost transaction: the array itself becomes its full backup.
  void AjouterRestore(std::vector<T>&& ATableau);
  // Frees the saved array of an opRestore operation, which stays in the chain.
  void AbandonnerSauvegarde(TypeOpRollback& AOp);
  // Gives back the newest operation.
  void RetirerDerniereOp();

  TTransaction& TransactionCourante() { return FTransactions.back(); }
  bool AvecFullBackup() const { return FTransactions.back().FullBackup >= 0; }
  uint32_t NbTrans() const { return uint32_t(FTransactions.size()); }

  std::vector<TypeOpRollback> FOps;
  std::vector<TTransaction> FTransactions;
  std::vector<std::vector<T>> FTableaux; // saved arrays, in the order of their opRestore operations
};

template <class T>
class TCollection_Transactionnelle {
public:
  TCollection_Transactionnelle() = default;
  TCollection_Transactionnelle(const TCollection_Transactionnelle&) = delete;
  TCollection_Transactionnelle& operator=(const TCollection_Transactionnelle&) = delete;
  virtual ~TCollection_Transactionnelle();

  void InitTrans();
  void Commit();
  void Rollback();
  bool EnTransaction() const { return FJournal != nullptr; }
  uint32_t NbTransactions() const { return FJournal ? FJournal->NbTrans() : 0; }

  int32_t Count() const { return int32_t(FItems.size()); }
  const T& operator[](int32_t APos) const { return FItems[size_t(APos)]; }
  const T* begin() const { return FItems.data(); }
  const T* end() const { return FItems.data() + FItems.size(); }
  std::vector<T> Items() const { return FItems; }

  T Delete(int32_t APos);
  void Clear();
  // Sets the capacity; a count above it is cut down.
  void Grow(int32_t ALength);
  bool IsEqual(std::span<const T> AValeurs) const;

protected:
  bool Journaliser() const { return FJournal && !FJournal->AvecFullBackup(); }
  void VerifierPosition(int32_t APos, int32_t AMax) const;
  void AssurerCapacite();
  void Inserer(int32_t APos, T AVal);
  void Remplacer(int32_t APos, T AVal);
  void Deplacer(int32_t APos1, int32_t APos2);
  void PreparerAffectation(size_t ANombre);
  void AppliquerOperation(const typename TJournalRollback<T>::TypeOpRollback& AOp);

  std::vector<T> FItems;
  std::unique_ptr<TJournalRollback<T>> FJournal; // none outside transactions
};

extern template class TCollection_Transactionnelle<uint32_t>;
extern template class TCollection_Transactionnelle<TArticleXi_*>;

class TCollection_Transactionnelle_Cardinal : public TCollection_Transactionnelle<uint32_t> {
public:
  // Removes a value: every occurrence from a list, the value from a set.
  virtual void RetirerValeur(uint32_t AVal) = 0;
};

// A list of cardinals in insertion order.
class TListe_Transactionnelle : public TCollection_Transactionnelle_Cardinal {
public:
  void Append(uint32_t AVal) { Inserer(Count(), AVal); }
  void Insert(int32_t APos, uint32_t AVal);
  void MovePos(int32_t APos1, int32_t APos2);
  void Assign(std::span<const uint32_t> AValeurs);
  bool Contains(uint32_t AVal) const;
  int32_t RemoveAll(uint32_t AVal);
  void RetirerValeur(uint32_t AVal) override { RemoveAll(AVal); }
};

// A set of cardinals kept sorted ascending, without duplicates.
class TEnsemble_Transactionnel : public TCollection_Transactionnelle_Cardinal {
public:
  bool Add(uint32_t AVal);
  bool Contains(uint32_t AVal) const { return Find(AVal) >= 0; }
  // The position of the value, or the bitwise complement of the count when absent.
  int32_t Find(uint32_t AVal) const;
  bool Remove(uint32_t AVal);
  void AssignSorted(std::span<const uint32_t> AValeurs);
  void RetirerValeur(uint32_t AVal) override { Remove(AVal); }

private:
  int32_t Bissection(uint32_t AVal) const;
};

// The slot array of a table: slot i holds the article numbered i + 1, or null.
class TListeArticlesXi : public TCollection_Transactionnelle<TArticleXi_*> {
public:
  void Append(TArticleXi_* AArticle) { Inserer(Count(), AArticle); }
  void SetItem(int32_t APos, TArticleXi_* AArticle);
};

} // namespace kol

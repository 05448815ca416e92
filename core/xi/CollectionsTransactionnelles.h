#pragma once
// Arrays of 32-bit values (and the slot array of article objects) that log every change into an undo journal while
// a transaction is open, so that a rollback gives them back exactly; transactions nest.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace kol {

class TArticleXi_;

// The operation that undoes a logged change.
enum class TypeGenreRollback : uint8_t { opInsert = 0, opDel = 1, opMove = 2, opRestore = 3, opSet = 4 };

// Undo journal of one collection: the operations newest last, and the open transactions innermost last. TTableau is
// what a clear inside a transaction keeps whole as its undo record.
template <class T, class TTableau = std::vector<T>>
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
    size_t PrevOp;           // operations older than this transaction
    int64_t FullBackup = -1; // its opRestore operation, -1 when none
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
  void AjouterRestore(TTableau&& ATableau, int32_t ANombre)
  {
    TypeOpRollback op{TypeGenreRollback::opRestore, ANombre, {}};
    op.Tableau = uint32_t(FTableaux.size());
    FTableaux.push_back(std::move(ATableau));
    FTransactions.back().FullBackup = int64_t(FOps.size());
    FOps.push_back(op);
  }
  // Frees the saved array of an opRestore operation, which stays in the chain.
  void AbandonnerSauvegarde(TypeOpRollback& AOp)
  {
    if (AOp.Position == -1) return;
    FTableaux[AOp.Tableau] = TTableau();
    AOp.Position = -1;
  }
  // Gives back the newest operation.
  void RetirerDerniereOp()
  {
    // saved arrays follow their operations, so the newest operation's array is the last one
    if (FOps.back().Genre == TypeGenreRollback::opRestore) FTableaux.pop_back();
    FOps.pop_back();
  }
  // Closes the innermost transaction by a commit; True when it was the outermost (nothing is left to undo).
  bool Commit()
  {
    if (FTransactions.size() == 1) return true;
    const TTransaction fermee = FTransactions.back();
    TTransaction& englobante = FTransactions[FTransactions.size() - 2];
    if (fermee.FullBackup >= 0) {
      if (englobante.FullBackup < 0)
        englobante.FullBackup = fermee.FullBackup;
      else
        AbandonnerSauvegarde(FOps[size_t(fermee.FullBackup)]);
    }
    FTransactions.pop_back();
    return false;
  }
  // Undoes the innermost transaction: AAppliquer (op) for the logged changes, ARestaurer (array, count) for a
  // full backup; the transaction is popped. The caller has detached the journal, so that undoing logs nothing.
  template <class FAppliquer, class FRestaurer>
  void Annuler(FAppliquer&& AAppliquer, FRestaurer&& ARestaurer)
  {
    const TTransaction transaction = FTransactions.back();
    if (transaction.FullBackup >= 0)
      while (FOps.size() > size_t(transaction.FullBackup) + 1) RetirerDerniereOp();
    while (FOps.size() > transaction.PrevOp) {
      const TypeOpRollback op = FOps.back();
      if (op.Genre == TypeGenreRollback::opRestore) {
        if (op.Position != -1) ARestaurer(std::move(FTableaux[op.Tableau]), op.Position);
      } else {
        AAppliquer(op);
      }
      RetirerDerniereOp();
    }
    FTransactions.pop_back();
  }

  TTransaction& TransactionCourante() { return FTransactions.back(); }
  bool AvecFullBackup() const { return FTransactions.back().FullBackup >= 0; }
  uint32_t NbTrans() const { return uint32_t(FTransactions.size()); }

  std::vector<TypeOpRollback> FOps;
  std::vector<TTransaction> FTransactions;
  std::vector<TTableau> FTableaux; // saved arrays, in the order of their opRestore operations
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
  size_t Capacite() const { return FItems.capacity(); }
  // Room for ALength values, whatever the count (not logged: it changes no value).
  void Prevoir(int32_t ALength) { FItems.reserve(size_t(std::max(ALength, 0))); }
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

// One place of a sorted list: an article number and, beside it, the sort key of its article as the index keeps it,
// so that a bisection step reads one place. Plain data: the undo journal holds it whole.
struct TypeEntreeTriee {
  uint32_t Numero;
  uint32_t CleBasse;
  uint32_t CleHaute;
  int64_t Cle() const { return int64_t(uint64_t(CleHaute) << 32 | CleBasse); }
  static TypeEntreeTriee De(uint32_t ANumero, int64_t ACle = 0)
  {
    return {ANumero, uint32_t(uint64_t(ACle)), uint32_t(uint64_t(ACle) >> 32)};
  }
};

// A list of cardinals held in blocks of a few hundred values, so that an insertion or a deletion anywhere moves one
// block, never the whole list (the sorted numbers of an index arrive in any order). The blocks' sizes are summed in a
// Fenwick tree, so that a change updates a logarithmic number of sums instead of every later block's start, and a
// rank is found by a descent of that tree. Each value carries a key of its owner's (0 when given without).
// Transactional as the collections above, with the same undo journal: a rollback replays the same operations at the
// same positions, keys included.
class TListeTrieeParNumeros {
public:
  // ATailleBloc: the size of a block once split (tests use tiny ones)
  explicit TListeTrieeParNumeros(int32_t ATailleBloc = 512);
  TListeTrieeParNumeros(const TListeTrieeParNumeros&) = delete;
  TListeTrieeParNumeros& operator=(const TListeTrieeParNumeros&) = delete;
  ~TListeTrieeParNumeros();

  void InitTrans();
  void Commit();
  void Rollback();
  bool EnTransaction() const { return FJournal != nullptr; }
  uint32_t NbTransactions() const { return FJournal ? FJournal->NbTrans() : 0; }

  int32_t Count() const { return FStockage.Count; }
  // Changes with every change of the numbers or of their order, so that a walk holding places can tell.
  uint64_t Version() const { return FVersion; }
  // A change its owner makes beside the list (numbers waiting to enter it), which walks must see too.
  void MarquerChangement() { ++FVersion; }
  // The entry at APos (below Count) and the end of its block, for a walk that steps inside a block.
  std::pair<const TypeEntreeTriee*, const TypeEntreeTriee*> PlaceEtFinDeBloc(int32_t APos) const
  {
    const auto [b, o] = Localiser(APos);
    const std::vector<TypeEntreeTriee>& bloc = FStockage.Blocs[size_t(b)];
    return {bloc.data() + o, bloc.data() + bloc.size()};
  }
  uint32_t operator[](int32_t APos) const { return Entree(APos).Numero; }
  const TypeEntreeTriee& Entree(int32_t APos) const
  {
    const auto [b, o] = Localiser(APos);
    return FStockage.Blocs[size_t(b)][size_t(o)];
  }
  std::vector<uint32_t> Items() const;
  std::vector<TypeEntreeTriee> Entrees() const;
  // ANombre values from APos.
  std::vector<uint32_t> Plage(int32_t APos, int32_t ANombre) const;
  bool IsEqual(std::span<const uint32_t> AValeurs) const;
  // Calls AFaire (number) for each value from APos on, in order, while it answers True.
  template <class FFaire>
  void Parcourir(int32_t APos, FFaire&& AFaire) const
  {
    if (APos >= Count()) return;
    auto [b, o] = Localiser(APos);
    for (size_t i = size_t(b); i < FStockage.Blocs.size(); ++i, o = 0)
      for (size_t j = size_t(o); j < FStockage.Blocs[i].size(); ++j)
        if (!AFaire(FStockage.Blocs[i][j].Numero)) return;
  }

  void Append(uint32_t AVal) { Insert(Count(), AVal); }
  void Insert(int32_t APos, uint32_t AVal) { Insert(APos, TypeEntreeTriee::De(AVal)); }
  void Insert(int32_t APos, TypeEntreeTriee AEntree);
  uint32_t Delete(int32_t APos);
  void MovePos(int32_t APos1, int32_t APos2);
  void Assign(std::span<const uint32_t> AValeurs);
  void Assign(std::span<const TypeEntreeTriee> AEntrees);
  // Not logged: for a key its owner changed where no rollback will give the old one back.
  void FixerCle(int32_t APos, int64_t ACle)
  {
    const auto [b, o] = Localiser(APos);
    TypeEntreeTriee& e = FStockage.Blocs[size_t(b)][size_t(o)];
    e = TypeEntreeTriee::De(e.Numero, ACle);
  }
  void Clear();

  // The first position from ADebut whose entry answers True, all those answering False coming first (a bisection
  // over the blocks' last entries, then inside one block).
  template <class FApres>
  int32_t PremiereApres(int32_t ADebut, FApres&& AApres) const
  {
    if (ADebut >= Count()) return Count();
    const auto& blocs = FStockage.Blocs;
    const auto [b0, o0] = Localiser(ADebut);
    int32_t lo = b0, hi = int32_t(blocs.size());
    while (lo < hi) {
      const int32_t m = int32_t(uint32_t(lo + hi) >> 1);
      if (AApres(blocs[size_t(m)].back()))
        hi = m;
      else
        lo = m + 1;
    }
    if (lo == int32_t(blocs.size())) return Count();
    const std::vector<TypeEntreeTriee>& bloc = blocs[size_t(lo)];
    int32_t l = lo == b0 ? o0 : 0, h = int32_t(bloc.size()) - 1; // the last one is known to answer True
    while (l < h) {
      const int32_t m = int32_t(uint32_t(l + h) >> 1);
      if (AApres(bloc[size_t(m)]))
        h = m;
      else
        l = m + 1;
    }
    return (lo == b0 ? ADebut - o0 : Debut(lo)) + l;
  }

private:
  struct TypeBlocs {
    std::vector<std::vector<TypeEntreeTriee>> Blocs; // never an empty one
    // Fenwick tree of the blocks' sizes, from 1: node i sums the i & -i blocks that end with block i - 1
    std::vector<int32_t> Sommes{0};
    int32_t Count = 0;
  };
  struct TypePlace {
    int32_t Bloc;
    int32_t Decalage;
  };

  bool Journaliser() const { return FJournal && !FJournal->AvecFullBackup(); }
  void VerifierPosition(int32_t APos, int32_t AMax) const;
  // The block and the offset of a position below Count (Count itself: past the last block's end).
  TypePlace Localiser(int32_t APos) const;
  void Inserer(int32_t APos, TypeEntreeTriee AVal);
  TypeEntreeTriee Retirer(int32_t APos);
  // The position of a block's first value.
  int32_t Debut(int32_t ABloc) const
  {
    int32_t s = 0;
    for (int32_t i = ABloc; i > 0; i &= i - 1) s += FStockage.Sommes[size_t(i)];
    return s;
  }
  // A block's size changed by ADelta.
  void Ajuster(int32_t ABloc, int32_t ADelta);
  // After blocks were inserted or removed.
  void RefaireSommes();
  void OublierDernier() const { FDernierBloc = -1; }

  TypeBlocs FStockage;
  int32_t FTailleBloc;
  // where the last position was found and that block's start: walks stay in one block or step to the next
  mutable int32_t FDernierBloc = -1;
  mutable int32_t FDernierDebut = 0;
  uint64_t FVersion = 0;
  std::unique_ptr<TJournalRollback<TypeEntreeTriee, TypeBlocs>> FJournal;
};

// The slot array of a table: slot i holds the article numbered i + 1, or null.
class TListeArticlesXi : public TCollection_Transactionnelle<TArticleXi_*> {
public:
  void Append(TArticleXi_* AArticle) { Inserer(Count(), AArticle); }
  void SetItem(int32_t APos, TArticleXi_* AArticle);
};

} // namespace kol

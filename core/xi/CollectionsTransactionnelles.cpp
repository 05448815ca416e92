#include "core/xi/CollectionsTransactionnelles.h"
#include "core/object/Exception.h"
#include "core/text/Format.h"
#include "core/text/Ressources.h"
#include <algorithm>

namespace kol {

KOL_RS(CollectionsTransactionnelles_RS_ListeNonTriee,
       u"Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
KOL_RS(CollectionsTransactionnelles_RS_IndexHorsLimites, u"Index de liste hors limites (%d)");
KOL_RS(CollectionsTransactionnelles_RS_AucuneTransaction, u"Aucune transaction ouverte");

template <class T>
void TJournalRollback<T>::AjouterRestore(std::vector<T>&& ATableau)
{
  TypeOpRollback op{TypeGenreRollback::opRestore, int32_t(ATableau.size()), {}};
  op.Tableau = uint32_t(FTableaux.size());
  FTableaux.push_back(std::move(ATableau));
  FTransactions.back().FullBackup = int64_t(FOps.size());
  FOps.push_back(op);
}

template <class T>
void TJournalRollback<T>::AbandonnerSauvegarde(TypeOpRollback& AOp)
{
  if (AOp.Position == -1) return;
  std::vector<T>().swap(FTableaux[AOp.Tableau]);
  AOp.Position = -1;
}

template <class T>
void TJournalRollback<T>::RetirerDerniereOp()
{
  // saved arrays follow their operations, so the newest operation's array is the last one
  if (FOps.back().Genre == TypeGenreRollback::opRestore) FTableaux.pop_back();
  FOps.pop_back();
}

template <class T>
TCollection_Transactionnelle<T>::~TCollection_Transactionnelle() = default;

template <class T>
void TCollection_Transactionnelle<T>::VerifierPosition(int32_t APos, int32_t AMax) const
{
  if (APos < 0 || APos > AMax) throw EListError(Format(ChargerChaineRessource(CollectionsTransactionnelles_RS_IndexHorsLimites), {APos}));
}

template <class T>
void TCollection_Transactionnelle<T>::AssurerCapacite()
{
  const size_t capacite = FItems.capacity();
  if (FItems.size() < capacite) return;
  FItems.reserve(capacite == 0 ? 20 : capacite + capacite / 2 + 1);
}

template <class T>
void TCollection_Transactionnelle<T>::Inserer(int32_t APos, T AVal)
{
  VerifierPosition(APos, Count());
  AssurerCapacite();
  FItems.insert(FItems.begin() + APos, AVal);
  if (Journaliser()) FJournal->AjouterOpPosVal(TypeGenreRollback::opDel, APos, AVal);
}

template <class T>
void TCollection_Transactionnelle<T>::Remplacer(int32_t APos, T AVal)
{
  VerifierPosition(APos, Count() - 1);
  const T ancienne = FItems[size_t(APos)];
  FItems[size_t(APos)] = AVal;
  if (Journaliser()) FJournal->AjouterOpPosVal(TypeGenreRollback::opSet, APos, ancienne);
}

template <class T>
void TCollection_Transactionnelle<T>::Deplacer(int32_t APos1, int32_t APos2)
{
  VerifierPosition(APos1, Count() - 1);
  VerifierPosition(APos2, Count() - 1);
  if (APos1 == APos2) return;
  auto debut = FItems.begin();
  if (APos1 < APos2)
    std::rotate(debut + APos1, debut + APos1 + 1, debut + APos2 + 1);
  else
    std::rotate(debut + APos2, debut + APos1, debut + APos1 + 1);
  if (Journaliser()) FJournal->AjouterMove(APos2, APos1);
}

template <class T>
T TCollection_Transactionnelle<T>::Delete(int32_t APos)
{
  VerifierPosition(APos, Count() - 1);
  const T valeur = FItems[size_t(APos)];
  FItems.erase(FItems.begin() + APos);
  if (Journaliser()) FJournal->AjouterOpPosVal(TypeGenreRollback::opInsert, APos, valeur);
  return valeur;
}

template <class T>
void TCollection_Transactionnelle<T>::Clear()
{
  if (Journaliser()) {
    // the array itself is the backup: no copy
    FJournal->AjouterRestore(std::move(FItems));
    FItems = std::vector<T>();
  } else if (FJournal) {
    std::vector<T>().swap(FItems);
  } else {
    FItems.clear();
  }
}

template <class T>
void TCollection_Transactionnelle<T>::Grow(int32_t ALength)
{
  if (ALength < 0) ALength = 0;
  // cut down one value at a time while logging, so that a rollback finds its positions again
  if (Journaliser())
    while (Count() > ALength) Delete(Count() - 1);
  else if (Count() > ALength)
    FItems.resize(size_t(ALength));
  if (size_t(ALength) > FItems.capacity()) {
    FItems.reserve(size_t(ALength));
  } else if (size_t(ALength) < FItems.capacity()) {
    std::vector<T> v;
    v.reserve(size_t(ALength));
    v.assign(FItems.begin(), FItems.end());
    FItems.swap(v);
  }
}

template <class T>
bool TCollection_Transactionnelle<T>::IsEqual(std::span<const T> AValeurs) const
{
  return std::equal(FItems.begin(), FItems.end(), AValeurs.begin(), AValeurs.end());
}

template <class T>
void TCollection_Transactionnelle<T>::PreparerAffectation(size_t ANombre)
{
  Clear();
  if (FItems.capacity() < ANombre) FItems.reserve(ANombre + 20);
}

template <class T>
void TCollection_Transactionnelle<T>::InitTrans()
{
  if (!FJournal) FJournal = std::make_unique<TJournalRollback<T>>();
  FJournal->InitNewTrans();
}

template <class T>
void TCollection_Transactionnelle<T>::Commit()
{
  if (!FJournal) throw EListError(CollectionsTransactionnelles_RS_AucuneTransaction);
  auto& transactions = FJournal->FTransactions;
  if (transactions.size() == 1) {
    FJournal.reset(); // nothing is left to undo
    return;
  }
  const auto fermee = transactions.back();
  auto& englobante = transactions[transactions.size() - 2];
  if (fermee.FullBackup >= 0) {
    if (englobante.FullBackup < 0)
      englobante.FullBackup = fermee.FullBackup;
    else
      FJournal->AbandonnerSauvegarde(FJournal->FOps[size_t(fermee.FullBackup)]);
  }
  transactions.pop_back();
}

template <class T>
void TCollection_Transactionnelle<T>::AppliquerOperation(const typename TJournalRollback<T>::TypeOpRollback& AOp)
{
  switch (AOp.Genre) {
  case TypeGenreRollback::opInsert: Inserer(AOp.Position, AOp.Valeur); break;
  case TypeGenreRollback::opDel: Delete(AOp.Position); break;
  case TypeGenreRollback::opMove: Deplacer(AOp.Position, AOp.Source); break;
  case TypeGenreRollback::opSet: Remplacer(AOp.Position, AOp.Valeur); break;
  case TypeGenreRollback::opRestore: break;
  }
}

template <class T>
void TCollection_Transactionnelle<T>::Rollback()
{
  if (!FJournal) throw EListError(CollectionsTransactionnelles_RS_AucuneTransaction);
  // detached, so that undoing logs nothing
  std::unique_ptr<TJournalRollback<T>> journal = std::move(FJournal);
  const auto transaction = journal->FTransactions.back();
  auto& ops = journal->FOps;
  if (transaction.FullBackup >= 0)
    while (ops.size() > size_t(transaction.FullBackup) + 1) journal->RetirerDerniereOp();
  while (ops.size() > transaction.PrevOp) {
    const auto op = ops.back();
    if (op.Genre == TypeGenreRollback::opRestore) {
      if (op.Position != -1) FItems = std::move(journal->FTableaux[op.Tableau]);
    } else {
      AppliquerOperation(op);
    }
    journal->RetirerDerniereOp();
  }
  journal->FTransactions.pop_back();
  if (!journal->FTransactions.empty()) FJournal = std::move(journal);
}

template class TJournalRollback<uint32_t>;
template class TJournalRollback<TArticleXi_*>;
template class TCollection_Transactionnelle<uint32_t>;
template class TCollection_Transactionnelle<TArticleXi_*>;

void TListe_Transactionnelle::Insert(int32_t APos, uint32_t AVal)
{
  Inserer(APos, AVal);
}

void TListe_Transactionnelle::MovePos(int32_t APos1, int32_t APos2)
{
  Deplacer(APos1, APos2);
}

void TListe_Transactionnelle::Assign(std::span<const uint32_t> AValeurs)
{
  PreparerAffectation(AValeurs.size());
  for (uint32_t v : AValeurs) Inserer(Count(), v);
}

bool TListe_Transactionnelle::Contains(uint32_t AVal) const
{
  return std::find(FItems.begin(), FItems.end(), AVal) != FItems.end();
}

int32_t TListe_Transactionnelle::RemoveAll(uint32_t AVal)
{
  int32_t n = 0;
  for (int32_t i = Count() - 1; i >= 0; --i)
    if (FItems[size_t(i)] == AVal) {
      Delete(i);
      ++n;
    }
  return n;
}

int32_t TEnsemble_Transactionnel::Bissection(uint32_t AVal) const
{
  return int32_t(std::lower_bound(FItems.begin(), FItems.end(), AVal) - FItems.begin());
}

int32_t TEnsemble_Transactionnel::Find(uint32_t AVal) const
{
  const int32_t p = Bissection(AVal);
  return p < Count() && FItems[size_t(p)] == AVal ? p : ~Count();
}

bool TEnsemble_Transactionnel::Add(uint32_t AVal)
{
  const int32_t p = Bissection(AVal);
  if (p < Count() && FItems[size_t(p)] == AVal) return false;
  Inserer(p, AVal);
  return true;
}

bool TEnsemble_Transactionnel::Remove(uint32_t AVal)
{
  const int32_t p = Find(AVal);
  if (p < 0) return false;
  Delete(p);
  return true;
}

void TEnsemble_Transactionnel::AssignSorted(std::span<const uint32_t> AValeurs)
{
  PreparerAffectation(AValeurs.size());
  for (uint32_t v : AValeurs) {
    if (!FItems.empty()) {
      if (v == FItems.back()) continue;
      if (v < FItems.back()) throw ERangeError(CollectionsTransactionnelles_RS_ListeNonTriee);
    }
    Inserer(Count(), v);
  }
}

void TListeArticlesXi::SetItem(int32_t APos, TArticleXi_* AArticle)
{
  Remplacer(APos, AArticle);
}

} // namespace kol

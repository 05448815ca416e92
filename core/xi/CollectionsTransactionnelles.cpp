#include "core/xi/CollectionsTransactionnelles.h"
#include "core/object/Exception.h"
#include "core/object/Format.h"
#include "core/object/Ressources.h"
#include <algorithm>
#include <bit>

namespace kol {

KOL_RS(CollectionsTransactionnelles_RS_ListeNonTriee,
       u"Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
KOL_RS(CollectionsTransactionnelles_RS_IndexHorsLimites, u"Index de liste hors limites (%d)");
KOL_RS(CollectionsTransactionnelles_RS_AucuneTransaction, u"Aucune transaction ouverte");

template <class T>
TCollection_Transactionnelle<T>::~TCollection_Transactionnelle() = default;

template <class T>
void TCollection_Transactionnelle<T>::VerifierPosition(int32_t APos, int32_t AMax) const
{
  if (APos < 0 || APos > AMax) throw EListError(Format(CollectionsTransactionnelles_RS_IndexHorsLimites, {APos}));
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
  if (size_t(APos) == FItems.size())
    FItems.push_back(AVal);
  else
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
    const auto nombre = int32_t(FItems.size());
    FJournal->AjouterRestore(std::move(FItems), nombre);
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
  if (FJournal->Commit()) FJournal.reset(); // nothing is left to undo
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
  journal->Annuler([this](const auto& AOp) { AppliquerOperation(AOp); },
                   [this](std::vector<T>&& ATableau, int32_t) { FItems = std::move(ATableau); });
  if (journal->NbTrans() > 0) FJournal = std::move(journal);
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
  // numbers mostly come in ascending order (new articles): past the last one, no bisection
  if (Count() == 0 || AVal > FItems.back()) {
    Inserer(Count(), AVal);
    return true;
  }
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

// ---- lists in blocks ----

TListeTrieeParNumeros::TListeTrieeParNumeros(int32_t ATailleBloc) : FTailleBloc(std::max(ATailleBloc, 2)) {}

TListeTrieeParNumeros::~TListeTrieeParNumeros() = default;

void TListeTrieeParNumeros::VerifierPosition(int32_t APos, int32_t AMax) const
{
  if (APos < 0 || APos > AMax) throw EListError(Format(CollectionsTransactionnelles_RS_IndexHorsLimites, {APos}));
}

TListeTrieeParNumeros::TypePlace TListeTrieeParNumeros::Localiser(int32_t APos) const
{
  const auto& blocs = FStockage.Blocs;
  const int32_t nb = int32_t(blocs.size());
  if (nb == 0) return {0, 0};
  if (APos >= FStockage.Count) return {nb - 1, APos - (FStockage.Count - int32_t(blocs.back().size()))};
  int32_t b = FDernierBloc;
  if (b >= 0 && b < nb) {
    const int32_t d = FDernierDebut;
    if (APos >= d) {
      const int32_t fin = d + int32_t(blocs[size_t(b)].size());
      if (APos < fin) return {b, APos - d};
      if (b + 1 < nb && APos < fin + int32_t(blocs[size_t(b) + 1].size())) {
        // a walk stepping into the next block
        FDernierBloc = b + 1;
        FDernierDebut = fin;
        return {b + 1, APos - fin};
      }
    }
  }
  // descent of the tree: the last block whose start is at most APos
  const auto& sommes = FStockage.Sommes;
  int32_t i = 0, reste = APos;
  for (int32_t pas = std::bit_floor(uint32_t(nb)); pas > 0; pas >>= 1)
    if (i + pas <= nb && sommes[size_t(i + pas)] <= reste) {
      i += pas;
      reste -= sommes[size_t(i)];
    }
  b = i;
  FDernierBloc = b;
  FDernierDebut = APos - reste;
  return {b, reste};
}

void TListeTrieeParNumeros::Ajuster(int32_t ABloc, int32_t ADelta)
{
  auto& sommes = FStockage.Sommes;
  const int32_t nb = int32_t(sommes.size()) - 1;
  for (int32_t i = ABloc + 1; i <= nb; i += i & -i) sommes[size_t(i)] += ADelta;
}

void TListeTrieeParNumeros::RefaireSommes()
{
  const auto& blocs = FStockage.Blocs;
  auto& sommes = FStockage.Sommes;
  const size_t nb = blocs.size();
  sommes.assign(nb + 1, 0);
  for (size_t i = 1; i <= nb; ++i) {
    sommes[i] += int32_t(blocs[i - 1].size());
    const size_t parent = i + (i & (~i + 1));
    if (parent <= nb) sommes[parent] += sommes[i];
  }
  OublierDernier();
}

void TListeTrieeParNumeros::Inserer(int32_t APos, TypeEntreeTriee AVal)
{
  auto& blocs = FStockage.Blocs;
  const int32_t taillePleine = 2 * FTailleBloc;
  if (blocs.empty()) {
    blocs.emplace_back().reserve(size_t(FTailleBloc));
    FStockage.Sommes.assign(2, 0);
  }
  auto [b, o] = Localiser(APos);
  int32_t debut = APos - o;
  if (o == int32_t(blocs[size_t(b)].size()) && o >= taillePleine) {
    // past the end of a full last block (a list filled in order): a new block, full ones stay full
    blocs.emplace_back().reserve(size_t(FTailleBloc));
    // the new node sums the blocks from the one after the previous node's span to the new one, which is empty
    const int32_t i = int32_t(blocs.size());
    FStockage.Sommes.push_back(FStockage.Count - Debut(i - (i & -i)));
    ++b;
    o = 0;
    debut = FStockage.Count;
  } else if (int32_t(blocs[size_t(b)].size()) >= taillePleine) {
    // split in halves, then insert into the half that holds the place
    std::vector<TypeEntreeTriee>& plein = blocs[size_t(b)];
    std::vector<TypeEntreeTriee> seconde(plein.begin() + FTailleBloc, plein.end());
    seconde.reserve(size_t(taillePleine));
    plein.resize(size_t(FTailleBloc));
    blocs.insert(blocs.begin() + b + 1, std::move(seconde));
    RefaireSommes();
    if (o > FTailleBloc) {
      ++b;
      o -= FTailleBloc;
      debut += FTailleBloc;
    }
  }
  ++FVersion;
  std::vector<TypeEntreeTriee>& bloc = blocs[size_t(b)];
  bloc.insert(bloc.begin() + o, AVal);
  Ajuster(b, 1);
  ++FStockage.Count;
  FDernierBloc = b;
  FDernierDebut = debut;
}

TypeEntreeTriee TListeTrieeParNumeros::Retirer(int32_t APos)
{
  auto& blocs = FStockage.Blocs;
  const auto [b, o] = Localiser(APos);
  ++FVersion;
  std::vector<TypeEntreeTriee>& bloc = blocs[size_t(b)];
  const TypeEntreeTriee valeur = bloc[size_t(o)];
  bloc.erase(bloc.begin() + o);
  --FStockage.Count;
  if (bloc.empty()) {
    blocs.erase(blocs.begin() + b);
    RefaireSommes();
  } else if (int32_t(bloc.size()) < FTailleBloc / 4 && size_t(b) + 1 < blocs.size() &&
             int32_t(bloc.size() + blocs[size_t(b) + 1].size()) <= FTailleBloc) {
    // a nearly empty block joins the next one, so that deletions do not leave a dust of blocks
    std::vector<TypeEntreeTriee>& suivant = blocs[size_t(b) + 1];
    suivant.insert(suivant.begin(), bloc.begin(), bloc.end());
    blocs.erase(blocs.begin() + b);
    RefaireSommes();
  } else {
    Ajuster(b, -1);
  }
  return valeur;
}

void TListeTrieeParNumeros::Insert(int32_t APos, TypeEntreeTriee AVal)
{
  VerifierPosition(APos, Count());
  Inserer(APos, AVal);
  if (Journaliser()) FJournal->AjouterOpPosVal(TypeGenreRollback::opDel, APos, AVal);
}

uint32_t TListeTrieeParNumeros::Delete(int32_t APos)
{
  VerifierPosition(APos, Count() - 1);
  const TypeEntreeTriee valeur = Retirer(APos);
  if (Journaliser()) FJournal->AjouterOpPosVal(TypeGenreRollback::opInsert, APos, valeur);
  return valeur.Numero;
}

void TListeTrieeParNumeros::MovePos(int32_t APos1, int32_t APos2)
{
  VerifierPosition(APos1, Count() - 1);
  VerifierPosition(APos2, Count() - 1);
  if (APos1 == APos2) return;
  Inserer(APos2, Retirer(APos1));
  if (Journaliser()) FJournal->AjouterMove(APos2, APos1);
}

void TListeTrieeParNumeros::Clear()
{
  if (Journaliser()) {
    // the blocks themselves are the backup: no copy
    const int32_t nombre = Count();
    FJournal->AjouterRestore(std::move(FStockage), nombre);
  }
  FStockage = TypeBlocs();
  OublierDernier();
  ++FVersion;
}

void TListeTrieeParNumeros::Assign(std::span<const uint32_t> AValeurs)
{
  std::vector<TypeEntreeTriee> entrees(AValeurs.size());
  for (size_t i = 0; i < AValeurs.size(); ++i) entrees[i] = TypeEntreeTriee::De(AValeurs[i]);
  Assign(entrees);
}

void TListeTrieeParNumeros::Assign(std::span<const TypeEntreeTriee> AEntrees)
{
  // after the clear nothing is logged: outside a transaction there is no journal, inside the clear is the backup
  Clear();
  const size_t parBloc = size_t(FTailleBloc) * 3 / 2;
  for (size_t i = 0; i < AEntrees.size(); i += parBloc) {
    const size_t fin = std::min(AEntrees.size(), i + parBloc);
    std::vector<TypeEntreeTriee>& bloc = FStockage.Blocs.emplace_back();
    bloc.reserve(size_t(2 * FTailleBloc));
    bloc.assign(AEntrees.begin() + std::ptrdiff_t(i), AEntrees.begin() + std::ptrdiff_t(fin));
  }
  FStockage.Count = int32_t(AEntrees.size());
  RefaireSommes();
}

std::vector<uint32_t> TListeTrieeParNumeros::Items() const
{
  std::vector<uint32_t> r;
  r.reserve(size_t(Count()));
  for (const auto& bloc : FStockage.Blocs)
    for (const TypeEntreeTriee& e : bloc) r.push_back(e.Numero);
  return r;
}

std::vector<TypeEntreeTriee> TListeTrieeParNumeros::Entrees() const
{
  std::vector<TypeEntreeTriee> r;
  r.reserve(size_t(Count()));
  for (const auto& bloc : FStockage.Blocs) r.insert(r.end(), bloc.begin(), bloc.end());
  return r;
}

std::vector<uint32_t> TListeTrieeParNumeros::Plage(int32_t APos, int32_t ANombre) const
{
  std::vector<uint32_t> r;
  if (ANombre <= 0) return r;
  r.reserve(size_t(ANombre));
  auto [b, o] = Localiser(APos);
  while (int32_t(r.size()) < ANombre) {
    const auto& bloc = FStockage.Blocs[size_t(b)];
    const size_t n = std::min(bloc.size() - size_t(o), size_t(ANombre) - r.size());
    for (size_t k = 0; k < n; ++k) r.push_back(bloc[size_t(o) + k].Numero);
    ++b;
    o = 0;
  }
  return r;
}

bool TListeTrieeParNumeros::IsEqual(std::span<const uint32_t> AValeurs) const
{
  if (AValeurs.size() != size_t(Count())) return false;
  size_t i = 0;
  for (const auto& bloc : FStockage.Blocs) {
    if (!std::equal(bloc.begin(), bloc.end(), AValeurs.begin() + std::ptrdiff_t(i),
                    [](const TypeEntreeTriee& e, uint32_t v) { return e.Numero == v; }))
      return false;
    i += bloc.size();
  }
  return true;
}

void TListeTrieeParNumeros::InitTrans()
{
  if (!FJournal) FJournal = std::make_unique<TJournalRollback<TypeEntreeTriee, TypeBlocs>>();
  FJournal->InitNewTrans();
}

void TListeTrieeParNumeros::Commit()
{
  if (!FJournal) throw EListError(CollectionsTransactionnelles_RS_AucuneTransaction);
  if (FJournal->Commit()) FJournal.reset();
}

void TListeTrieeParNumeros::Rollback()
{
  if (!FJournal) throw EListError(CollectionsTransactionnelles_RS_AucuneTransaction);
  // detached, so that undoing logs nothing
  auto journal = std::move(FJournal);
  journal->Annuler(
      [this](const auto& AOp) {
        switch (AOp.Genre) {
        case TypeGenreRollback::opInsert: Insert(AOp.Position, AOp.Valeur); break;
        case TypeGenreRollback::opDel: Delete(AOp.Position); break;
        case TypeGenreRollback::opMove: MovePos(AOp.Position, AOp.Source); break;
        default: break; // a list logs no replacement
        }
      },
      [this](TypeBlocs&& ABlocs, int32_t) {
        FStockage = std::move(ABlocs);
        OublierDernier();
        ++FVersion;
      });
  if (journal->NbTrans() > 0) FJournal = std::move(journal);
}

} // namespace kol

#pragma once
// Fields kept up to date from the rest of a table (the rank of each article in a chosen order, a Boolean computed
// from the base), written back through the table's own Modifier so that hooks, indexes and transactions see them;
// and lists and sets of article numbers that follow their table (deletions, emptying, transactions).
#include "core/object/Objet.h"
#include "core/xi/Xi.h"
#include <functional>
#include <span>
#include <vector>

namespace kol {

struct IChampTri : virtual IInterface {
  KOL_IID("{B2AA5DAD-EEF1-4960-BDFF-1587D550BBC6}");
  // Recomputes the rank field of every article.
  virtual void Update() = 0;

protected:
  ~IChampTri() = default;
};

struct IMajChampBool : virtual IInterface {
  KOL_IID("{E91F686F-54AF-44E2-A6E2-406450699C37}");
  // Recomputes the Boolean field of every article.
  virtual void Update() = 0;

protected:
  ~IMajChampBool() = default;
};

// Two records: negative, zero or positive.
using TComparateurContenuSimple_ = std::function<int32_t(const void* A, const void* B)>;
// An article number: the value of the maintained Boolean.
using TCalculBool = std::function<bool(uint32_t ANumero)>;
// An article number and its record: whether it is kept.
using TFiltreNumero = std::function<bool(uint32_t ANumero, const void* AEnregistrement)>;

class TChampTri : public TObjetInterfacable, public virtual IChampTri {
  KOL_CLASSE(TChampTri, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IChampTri)
  // AChamp: a 32-bit integer field of the table's records (raises otherwise).
  TChampTri(TXi* ATable, const TInfoChamp* AChamp, TComparateurContenuSimple_ AComparateur);
  void Update() override;

protected:
  // The order of two live articles.
  virtual int32_t Comparer(uint32_t ANumeroA, const void* A, uint32_t ANumeroB, const void* B);

  TXi* FXi;
  const TInfoChamp* FChamp;
  TComparateurContenuSimple_ FComparateur;
  std::vector<uint32_t> FCacheDernierTri;
};

// Ranks of a tree: an article after its ancestors, siblings (and the subtrees under them) by the simple comparison.
class TChampTriAvecParente : public TChampTri {
  KOL_CLASSE(TChampTriAvecParente, TChampTri)
  // AChampParent: a 32-bit field holding the parent's number, 0 for none.
  TChampTriAvecParente(TXi* ATable, const TInfoChamp* AChamp, const TInfoChamp* AChampParent,
                       TComparateurContenuSimple_ AComparateurSimple);
  void Update() override;

protected:
  int32_t Comparer(uint32_t ANumeroA, const void* A, uint32_t ANumeroB, const void* B) override;

private:
  uint32_t Parent(uint32_t ANumero) const;
  // ANumero, its parent, ... up to a root; a repeated number (a cycle in the data) or a dead parent ends it.
  void Chaine(uint32_t ANumero, std::vector<uint32_t>& AChaine) const;

  TComparateurContenuSimple_ FComparateurSimple;
  const TInfoChamp* FChampParent;
  std::vector<uint32_t> FCacheParents1, FCacheParents2; // reused between comparisons
};

class TCalculChampBool : public TObjetInterfacable, public virtual IMajChampBool {
  KOL_CLASSE(TCalculChampBool, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IMajChampBool)
  // AChampBool: a one-byte Boolean field (raises otherwise).
  TCalculChampBool(TXi* ATable, const TInfoChamp* AChampBool, TCalculBool ACalcul);
  ~TCalculChampBool() override;
  void Update() override;
  // Gives the scratch record back to the table.
  void RendreBuffer();

protected:
  // Writes the computed value of one live article when it differs.
  void MettreAJour(uint32_t ANumero);

  TXi* FXi;
  const TInfoChamp* FChampBool;
  TCalculBool FCalcul;
  void* FBuffer = nullptr;
};

// Each article is computed after its parent.
class TCalculChampBoolAvecParente : public TCalculChampBool {
  KOL_CLASSE(TCalculChampBoolAvecParente, TCalculChampBool)
  TCalculChampBoolAvecParente(TXi* ATable, const TInfoChamp* AChampBool, const TInfoChamp* AChampParent,
                              TCalculBool ACalcul);
  void Update() override;

private:
  const TInfoChamp* FChampParent;
};

IPtr<IChampTri> CreerChampTri(TXi* ATable, const TInfoChamp* AChamp, TComparateurContenuSimple_ AComparateur);
IPtr<IChampTri> CreerChampTriAvecParente(TXi* ATable, const TInfoChamp* AChamp, const TInfoChamp* AChampParent,
                                         TComparateurContenuSimple_ AComparateurSimple);
IPtr<IMajChampBool> CreerCalculChampBool(TXi* ATable, const TInfoChamp* AChampBool, TCalculBool ACalcul);
IPtr<IMajChampBool> CreerCalculChampBoolAvecParente(TXi* ATable, const TInfoChamp* AChampBool,
                                                    const TInfoChamp* AChampParent, TCalculBool ACalcul);

// The numbers of live articles that pass the filter (none keeps all), sorted by the comparison then by number with
// the stable merge sort; each number once when ASansDoublons.
void TrierNumerosParComparateur(const TXi* ATable, std::span<const uint32_t> ANumeros, std::vector<uint32_t>& AResultat,
                                bool ASansDoublons, const TFiltreNumero& AFiltre,
                                const TComparateurContenuSimple_& AComparateur);

// The hook through which a collection of numbers follows its table. Owned by the table.
class TWrapperCollection : public THookXi {
  KOL_CLASSE(TWrapperCollection, THookXi)
  // Registers itself with the table and owns the collection.
  TWrapperCollection(TXi* ATable, TCollection_Transactionnelle_Cardinal* ACollection);
  // Frees the collection unless it was detached; leaves the table alone (the table is freeing its hooks).
  ~TWrapperCollection() override;
  // Leaves the table's hooks, then frees itself.
  void Liberer();
  // The collection is no longer owned nor followed.
  void Detacher() { FCollection = nullptr; }
  // The owner's reference to this hook, cleared when the table frees the hook with the collection.
  void SetReference(TWrapperCollection** AReference) { FReference = AReference; }

  void ApresSuppression(uint32_t ANumero) override;
  void ApresVidage() override;
  std::unique_ptr<TObject> InitTransaction() override;
  void Commit(TObject* ASauvegarde) override;
  void Rollback(TObject* ASauvegarde) override;

private:
  TCollection_Transactionnelle_Cardinal* FCollection;
  TWrapperCollection** FReference = nullptr;
};

// A list of article numbers that loses every occurrence of a deleted article and follows the table's transactions.
// Made with new and freed by its owner; when the table goes first, the table frees it (with its hook).
class TListeNumerosArticles : public TListe_Transactionnelle {
public:
  explicit TListeNumerosArticles(TXi* ATable);
  ~TListeNumerosArticles() override;

private:
  TWrapperCollection* FWrapper;
};

// The same as a sorted set.
class TEnsembleNumerosArticles : public TEnsemble_Transactionnel {
public:
  explicit TEnsembleNumerosArticles(TXi* ATable);
  ~TEnsembleNumerosArticles() override;

private:
  TWrapperCollection* FWrapper;
};

} // namespace kol

#pragma once
// Mappings: value-type maps from 32-bit keys to values, held as sorted index arrays over a pair store, with an
// optional reverse index by value. Copies share the arrays until one of them writes (copy on write), so a copy or
// an iterator keeps the state it was taken from.
#include "core/values/EnsembleCardinal.h"
#include <cstdint>
#include <memory>

namespace kol {

// A sorted set of signed 32-bit integers (the integer counterpart of TypeEnsembleCardinal).
class TypeEnsembleInteger {
public:
  TypeEnsembleInteger() = default;
  TypeEnsembleInteger(std::initializer_list<int32_t> valeurs)
  {
    for (int32_t v : valeurs) Ajouter(v);
  }
  // False when already present.
  bool Ajouter(int32_t valeur);
  bool Contient(int32_t valeur) const;
  int32_t Count() const { return FCount; }
  int32_t GetElement(int32_t indice) const;
  int32_t operator[](int32_t indice) const { return GetElement(indice); }
  // Fewer elements is smaller; then element by element in ascending order.
  static int32_t Comparer(const TypeEnsembleInteger& a, const TypeEnsembleInteger& b);
  friend bool operator==(const TypeEnsembleInteger& a, const TypeEnsembleInteger& b) { return Comparer(a, b) == 0; }

private:
  bool Chercher(int32_t valeur, int32_t& indice) const;
  int32_t FCount = 0;
  TTableauDynamique<int32_t> FItems;
};

namespace detail {

inline int32_t ComparerValeurMapping(int32_t a, int32_t b)
{
  return a < b ? -1 : (a > b ? 1 : 0);
}
inline int32_t ComparerValeurMapping(const TypeEnsembleInteger& a, const TypeEnsembleInteger& b)
{
  return TypeEnsembleInteger::Comparer(a, b);
}

template <class V>
struct TPaireMapping {
  int32_t Cle = 0;
  V Valeur{};
};

} // namespace detail

template <class V>
class TIterateurMapping;
template <class V>
class TIterateurMappingClef;

// The one mapping template; the instances differ by their value type.
template <class V>
class TMapping {
public:
  using TPaire = detail::TPaireMapping<V>;

  void Initialiser(bool avecLookupInverse)
  {
    AvecLookupInverse = avecLookupInverse;
    Vider();
  }
  void Vider()
  {
    Assocs = {};
    Trous = {};
    IndexParCle = {};
    IndexParValeur = {};
    NbAssocs = 0;
    FNbAssocsIndexees = 0;
  }
  // A copy of the key's value, or the empty value.
  V GetValeur(int32_t cle) const
  {
    int32_t pos = 0;
    return ChercherCle(cle, pos) ? Assocs[IndexParCle[pos]].Valeur : V{};
  }
  bool Contient(int32_t cle) const
  {
    int32_t pos = 0;
    return ChercherCle(cle, pos);
  }
  int32_t NbAssocsIndexees() const { return FNbAssocsIndexees; }
  // The keys, by key or (when the reverse index is kept) by value, forwards or backwards.
  std::unique_ptr<TIterateurMappingClef<V>> IterateurClefs(bool parValeur, bool inverse) const
  {
    return std::make_unique<TIterateurMappingClef<V>>(*this, inverse, parValeur);
  }

protected:
  void Affecter(int32_t cle, const V& valeur)
  {
    int32_t pos = 0;
    if (ChercherCle(cle, pos))
      ChangerValeur(pos, valeur);
    else
      Inserer(cle, valeur, pos);
  }
  const V* Trouver(int32_t cle) const
  {
    int32_t pos = 0;
    return ChercherCle(cle, pos) ? &Assocs[IndexParCle[pos]].Valeur : nullptr;
  }

private:
  friend class TIterateurMapping<V>;

  // Binary search as the associations do; 'pos' is the insertion position when absent.
  bool ChercherCle(int32_t cle, int32_t& pos) const
  {
    int32_t bas = 0, haut = FNbAssocsIndexees - 1;
    bool trouve = false;
    while (bas <= haut) {
      const int32_t milieu = (bas + haut) / 2;
      const int32_t c = detail::ComparerValeurMapping(cle, Assocs[IndexParCle[milieu]].Cle);
      if (c <= 0) {
        haut = milieu - 1;
        if (c == 0) {
          trouve = true;
          bas = milieu;
        }
      } else {
        bas = milieu + 1;
      }
    }
    pos = bas;
    return trouve;
  }
  // Position of (valeur, cle) in the value index.
  int32_t PositionParValeur(const V& valeur, int32_t cle) const
  {
    int32_t bas = 0, haut = FNbAssocsIndexees - 1;
    while (bas <= haut) {
      const int32_t milieu = (bas + haut) / 2;
      const TPaire& p = Assocs[IndexParValeur[milieu]];
      int32_t c = detail::ComparerValeurMapping(valeur, p.Valeur);
      if (c == 0) c = detail::ComparerValeurMapping(cle, p.Cle);
      if (c <= 0) {
        haut = milieu - 1;
        if (c == 0) bas = milieu;
      } else {
        bas = milieu + 1;
      }
    }
    return bas;
  }
  static void InsererDans(TTableauDynamique<int32_t>& index, int32_t utiles, int32_t pos, int32_t slot)
  {
    if (utiles >= index.Length()) index.Redimensionner(index.Length() + 10, utiles);
    int32_t* d = index.Modifiable();
    for (int32_t i = utiles; i > pos; --i) d[i] = d[i - 1];
    d[pos] = slot;
  }
  static void RetirerDe(TTableauDynamique<int32_t>& index, int32_t utiles, int32_t pos)
  {
    int32_t* d = index.Modifiable();
    for (int32_t i = pos; i < utiles - 1; ++i) d[i] = d[i + 1];
  }
  void Inserer(int32_t cle, const V& valeur, int32_t posCle)
  {
    int32_t slot;
    const int32_t trous = NbAssocs - FNbAssocsIndexees;
    if (trous == 0) {
      if (NbAssocs >= Assocs.Length()) Assocs.Redimensionner(Assocs.Length() + 10, NbAssocs);
      slot = NbAssocs++;
    } else {
      slot = Trous[trous - 1];
    }
    TPaire* paires = Assocs.Modifiable();
    paires[slot].Cle = cle;
    paires[slot].Valeur = valeur;
    const int32_t posValeur = AvecLookupInverse ? PositionParValeur(valeur, cle) : 0;
    InsererDans(IndexParCle, FNbAssocsIndexees, posCle, slot);
    if (AvecLookupInverse) InsererDans(IndexParValeur, FNbAssocsIndexees, posValeur, slot);
    ++FNbAssocsIndexees;
  }
  void ChangerValeur(int32_t posCle, const V& valeur)
  {
    const int32_t slot = IndexParCle[posCle];
    const int32_t cle = Assocs[slot].Cle;
    if (AvecLookupInverse) {
      RetirerDe(IndexParValeur, FNbAssocsIndexees, PositionParValeur(Assocs[slot].Valeur, cle));
      --FNbAssocsIndexees;
      const int32_t pos = PositionParValeur(valeur, cle);
      InsererDans(IndexParValeur, FNbAssocsIndexees, pos, slot);
      ++FNbAssocsIndexees;
    }
    Assocs.Modifiable()[slot].Valeur = valeur;
  }

  TTableauDynamique<TPaire> Assocs;
  TTableauDynamique<int32_t> Trous;
  TTableauDynamique<int32_t> IndexParCle;
  TTableauDynamique<int32_t> IndexParValeur;
  int32_t NbAssocs = 0;
  int32_t FNbAssocsIndexees = 0;
  bool AvecLookupInverse = false;
};

// Walks a mapping's index as it was when the iterator was made.
template <class V>
class TIterateurMapping {
public:
  TIterateurMapping(const TMapping<V>& AMapping, bool AReverse, bool ATriParValeur)
      : FAssocs(AMapping.Assocs),
        FIndex(ATriParValeur && AMapping.AvecLookupInverse ? AMapping.IndexParValeur : AMapping.IndexParCle),
        FReverse(AReverse)
  {
    const int32_t n = AMapping.FNbAssocsIndexees;
    FIndexCourant = AReverse ? n : -1;
    FLimIndex = AReverse ? 0 : n - 1;
  }
  bool MoveNext()
  {
    if (FIndexCourant == FLimIndex) return false;
    FIndexCourant += FReverse ? -1 : 1;
    return true;
  }

protected:
  const typename TMapping<V>::TPaire& PaireCourante() const { return FAssocs[FIndex[FIndexCourant]]; }

private:
  TTableauDynamique<typename TMapping<V>::TPaire> FAssocs;
  TTableauDynamique<int32_t> FIndex;
  bool FReverse;
  int32_t FIndexCourant;
  int32_t FLimIndex;
};

template <class V>
class TIterateurMappingClef : public TIterateurMapping<V> {
public:
  using TIterateurMapping<V>::TIterateurMapping;
  TIterateurMappingClef& GetEnumerator() { return *this; }
  int32_t Current() const { return this->PaireCourante().Cle; }
};

// Unit MappingIntegerInteger: 0 is the value of an absent key; setting 0 keeps the key.
class TMappingIntegerInteger : public TMapping<int32_t> {
public:
  void SetValeur(int32_t cle, int32_t valeur) { Affecter(cle, valeur); }
};

// Unit MappingIntegerEnsembleInteger: the empty set is the value of an absent key.
class TMappingIntegerEnsembleInteger : public TMapping<TypeEnsembleInteger> {
public:
  void AjouterValeur(int32_t cle, int32_t valeur)
  {
    TypeEnsembleInteger ensemble;
    if (const TypeEnsembleInteger* actuel = Trouver(cle)) ensemble = *actuel;
    ensemble.Ajouter(valeur);
    Affecter(cle, ensemble);
  }
};

} // namespace kol

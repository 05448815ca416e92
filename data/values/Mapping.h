#pragma once
// A small map held by value, kept sorted by key and, on request, by value then key, with iterators over a snapshot
// of it. Pairs keep their slot for their whole life; freed slots are reused, the most recently freed first.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace kol {

// Keys and values compare as plain numbers (Cardinals: unsigned order).
template <class T>
struct TComparaisonMapping {
  static int32_t Comparer(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }
};

template <class K, class V, class ComparaisonValeur = TComparaisonMapping<V>>
class TMapping {
public:
  struct TAssoc {
    K Clef{};
    V Valeur{};
  };

  // What an iterator walks: the pairs and one index as they stood when it was made.
  class TIterateurMapping {
  public:
    TIterateurMapping(const TMapping& AMapping, bool ATriParValeur, bool AReverse)
        : FAssocs(AMapping.Assocs),
          FIndex(ATriParValeur && AMapping.AvecLookupInverse ? AMapping.IndexParValeur : AMapping.IndexParCle),
          FReverse(AReverse), FCourant(AReverse ? AMapping.NbAssocsIndexees : -1),
          FLimite(AReverse ? 0 : AMapping.NbAssocsIndexees - 1)
    {}
    bool MoveNext()
    {
      if (FCourant == FLimite) return false;
      FCourant += FReverse ? -1 : 1;
      return true;
    }

  protected:
    const TAssoc& Courante() const { return FAssocs[std::size_t(FIndex[std::size_t(FCourant)])]; }

  private:
    std::vector<TAssoc> FAssocs;
    std::vector<int32_t> FIndex;
    bool FReverse;
    int32_t FCourant;
    int32_t FLimite;
  };
  class TIterateurMappingClef : public TIterateurMapping {
  public:
    using TIterateurMapping::TIterateurMapping;
    K Courant() const { return this->Courante().Clef; }
    TIterateurMappingClef& GetEnumerator() { return *this; }
  };
  class TIterateurMappingValeur : public TIterateurMapping {
  public:
    using TIterateurMapping::TIterateurMapping;
    V Courant() const { return this->Courante().Valeur; }
    TIterateurMappingValeur& GetEnumerator() { return *this; }
  };

  // Copying the record copies its arrays: a copy never sees later changes of its source, nor the source of the copy.
  std::vector<TAssoc> Assocs;
  std::vector<int32_t> Trous;
  std::vector<int32_t> IndexParCle;
  std::vector<int32_t> IndexParValeur;
  int32_t NbAssocs = 0;
  int32_t NbAssocsIndexees = 0;
  bool AvecLookupInverse = false;

  void InitialiserAvecLookupInverse(bool AAvecLookupInverse)
  {
    AvecLookupInverse = AAvecLookupInverse;
    Initialiser();
  }
  void Initialiser()
  {
    Assocs.clear();
    Trous.clear();
    IndexParCle.clear();
    IndexParValeur.clear();
    NbAssocs = 0;
    NbAssocsIndexees = 0;
  }
  void AffecterValeur(const K& AClef, const V& AValeur)
  {
    int32_t p = 0;
    if (!ChercherClef(AClef, p)) {
      Inserer(p, AClef, AValeur);
      return;
    }
    const int32_t slot = IndexParCle[std::size_t(p)];
    if (AvecLookupInverse) {
      RetirerDeIndexParValeur(slot);
      Assocs[std::size_t(slot)].Valeur = AValeur;
      IndexParValeur.insert(IndexParValeur.begin() + PositionParValeur(AValeur, AClef), slot);
    } else
      Assocs[std::size_t(slot)].Valeur = AValeur;
  }
  // The default value when absent.
  V Valeur(const K& AClef) const
  {
    int32_t p = 0;
    return ChercherClef(AClef, p) ? Assocs[std::size_t(IndexParCle[std::size_t(p)])].Valeur : V{};
  }
  bool Existe(const K& AClef) const
  {
    int32_t p = 0;
    return ChercherClef(AClef, p);
  }
  void Supprimer(const K& AClef)
  {
    int32_t p = 0;
    if (!ChercherClef(AClef, p)) return;
    const int32_t slot = IndexParCle[std::size_t(p)];
    if (AvecLookupInverse) RetirerDeIndexParValeur(slot);
    IndexParCle.erase(IndexParCle.begin() + p);
    --NbAssocsIndexees;
    Assocs[std::size_t(slot)].Valeur = V{};
    Trous.push_back(slot);
  }
  // The smallest key holding the value; only a map that keeps the value index answers.
  bool CleParValeur(const V& AValeur, K& AClef) const
  {
    if (!AvecLookupInverse) return false;
    int32_t bas = 0, haut = NbAssocsIndexees;
    while (bas < haut) {
      const int32_t milieu = bas + (haut - bas) / 2;
      if (ComparaisonValeur::Comparer(ValeurA(IndexParValeur, milieu), AValeur) < 0)
        bas = milieu + 1;
      else
        haut = milieu;
    }
    if (bas >= NbAssocsIndexees || ComparaisonValeur::Comparer(ValeurA(IndexParValeur, bas), AValeur) != 0)
      return false;
    AClef = Assocs[std::size_t(IndexParValeur[std::size_t(bas)])].Clef;
    return true;
  }
  int32_t Nombre() const { return NbAssocsIndexees; }
  TIterateurMappingClef Clefs(bool ATriParValeur, bool AReverse) const
  {
    return TIterateurMappingClef(*this, ATriParValeur, AReverse);
  }
  TIterateurMappingValeur Valeurs(bool ATriParValeur, bool AReverse) const
  {
    return TIterateurMappingValeur(*this, ATriParValeur, AReverse);
  }

private:
  static int32_t ComparerClefs(const K& a, const K& b) { return a < b ? -1 : (b < a ? 1 : 0); }
  const V& ValeurA(const std::vector<int32_t>& index, int32_t p) const
  {
    return Assocs[std::size_t(index[std::size_t(p)])].Valeur;
  }
  bool ChercherClef(const K& AClef, int32_t& p) const
  {
    int32_t bas = 0, haut = NbAssocsIndexees;
    while (bas < haut) {
      const int32_t milieu = bas + (haut - bas) / 2;
      const int32_t c = ComparerClefs(Assocs[std::size_t(IndexParCle[std::size_t(milieu)])].Clef, AClef);
      if (c == 0) {
        p = milieu;
        return true;
      }
      if (c < 0)
        bas = milieu + 1;
      else
        haut = milieu;
    }
    p = bas;
    return false;
  }
  // Insertion point by (value, key).
  int32_t PositionParValeur(const V& AValeur, const K& AClef) const
  {
    int32_t bas = 0, haut = int32_t(IndexParValeur.size());
    while (bas < haut) {
      const int32_t milieu = bas + (haut - bas) / 2;
      const TAssoc& a = Assocs[std::size_t(IndexParValeur[std::size_t(milieu)])];
      // The new pair is compared with the one in place, so that a value order that always answers "below" puts it
      // first.
      int32_t c = ComparaisonValeur::Comparer(AValeur, a.Valeur);
      if (c == 0) c = ComparerClefs(AClef, a.Clef);
      if (c > 0)
        bas = milieu + 1;
      else
        haut = milieu;
    }
    return bas;
  }
  // Found by its slot: a value order that is not a true order (one instance puts every new pair first) must not
  // make another pair leave the index.
  void RetirerDeIndexParValeur(int32_t slot)
  {
    const auto it = std::find(IndexParValeur.begin(), IndexParValeur.end(), slot);
    if (it != IndexParValeur.end()) IndexParValeur.erase(it);
  }
  void Inserer(int32_t p, const K& AClef, const V& AValeur)
  {
    int32_t slot = 0;
    if (Trous.empty()) {
      slot = NbAssocs++;
      Assocs.push_back(TAssoc{AClef, AValeur});
    } else {
      slot = Trous.back();
      Trous.pop_back();
      Assocs[std::size_t(slot)] = TAssoc{AClef, AValeur};
    }
    if (AvecLookupInverse) IndexParValeur.insert(IndexParValeur.begin() + PositionParValeur(AValeur, AClef), slot);
    IndexParCle.insert(IndexParCle.begin() + p, slot);
    ++NbAssocsIndexees;
  }
};

} // namespace kol

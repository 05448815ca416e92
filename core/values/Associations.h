#pragma once
// Associations: maps from keys to values held as sorted index arrays over a slot store, with a default value that
// stands for a missing entry and an optional second index by value. One template for every instance; each instance
// is a named class (the _BASE class holds the logic, the class without the suffix may change how a value is freed).
#include "core/object/Objet.h"
#include <QString>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace kol {

namespace detail {
// -1, 0 or 1: strings in ordinal order of their UTF-16 code units, classes and objects by address, numbers by value.
template <class T>
int32_t ComparerAssociation(const T& a, const T& b) noexcept
{
  if constexpr (std::is_pointer_v<T>) {
    const auto x = reinterpret_cast<std::uintptr_t>(a), y = reinterpret_cast<std::uintptr_t>(b);
    return x < y ? -1 : (y < x ? 1 : 0);
  } else if constexpr (std::is_same_v<T, QString>) {
    const int c = QString::compare(a, b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  } else {
    return a < b ? -1 : (b < a ? 1 : 0);
  }
}
} // namespace detail

// The logic of every association (keys are unique in every instance of the system).
// An instance whose values are freed overrides LibererValeur and calls Vider from its own destructor, since the
// base destructor can no longer reach the override.
template <class K, class V>
class TAssociationBase : public TObjetInterfacable {
public:
  using TPredicat = std::function<bool(const K& clef, const V& valeur, void* donnees)>;

  TAssociationBase(V defaut, bool indexeeParValeur, bool valeursLiberees)
      : FIndexeeParValeur(indexeeParValeur), FValeursLiberees(valeursLiberees), FDefaut(std::move(defaut))
  {}
  ~TAssociationBase() override { Vider(); }

  void Vider();
  // The default value removes the key.
  void SetValeur(const K& clef, const V& valeur);
  const V& GetValeur(const K& clef) const;
  bool Contient(const K& clef) const
  {
    int32_t p;
    return ChercherClef(clef, p);
  }
  int32_t NombreClefs() const noexcept { return FNombrePaires; }
  const V& Defaut() const noexcept { return FDefaut; }

  // Key walk in key order; False (cursor reset) when there is none.
  bool PremiereClef(K& clef);
  bool ClefSuivante(K& clef);
  const K& Clef(int32_t rang) const { return FSlots[FIndexClefs[rang]].first; }
  // Walk of the distinct values in value order (associations indexed by value).
  bool PremiereValeur(V& valeur);
  bool ValeurSuivante(V& valeur);
  // Pairs in key order.
  bool PremierePaire(K& clef, V& valeur);
  bool PaireSuivante(K& clef, V& valeur);
  // Calls the predicate with each pair in value order until it answers True; answers whether it did.
  bool ParcourirParValeur(const TPredicat& predicat, void* donnees) const;

protected:
  virtual void LibererValeur(V& valeur) { (void)valeur; }

private:
  static int32_t ComparerK(const K& a, const K& b) noexcept { return detail::ComparerAssociation(a, b); }
  static int32_t ComparerV(const V& a, const V& b) noexcept { return detail::ComparerAssociation(a, b); }
  bool EstDefaut(const V& v) const noexcept { return ComparerV(v, FDefaut) == 0; }
  bool ChercherClef(const K& clef, int32_t& position) const;
  bool ChercherValeurClef(const V& valeur, const K& clef, int32_t& position) const;
  bool ChercherValeur(const V& valeur, int32_t& position) const;
  void Inserer(int32_t positionClef, const K& clef, const V& valeur);
  void Retirer(int32_t positionClef);
  bool ValeurEncoreTenue(const V& valeur) const;

  std::vector<std::pair<K, V>> FSlots;
  std::vector<int32_t> FLibres; // removed slots, last removed first reused
  std::vector<int32_t> FIndexClefs;
  std::vector<int32_t> FIndexValeurs;
  int32_t FNombrePaires = 0;
  int32_t FCurseurClefs = -1;
  int32_t FCurseurValeurs = -1;
  bool FIndexeeParValeur;
  bool FValeursLiberees;
  V FDefaut;
};

// --- template logic ---

// The first position whose pair is not below the sought one (comparer(position) <= 0), and whether it is equal.
namespace detail {
template <class F>
bool PremierePositionNonInferieure(int32_t nombre, F&& comparer, int32_t& position)
{
  int32_t bas = 0, haut = nombre - 1;
  bool trouve = false;
  while (bas <= haut) {
    const int32_t milieu = (bas + haut) >> 1;
    const int32_t c = comparer(milieu);
    if (c <= 0) {
      haut = milieu - 1;
      trouve = trouve || c == 0;
    } else
      bas = milieu + 1;
  }
  position = bas;
  return trouve;
}
} // namespace detail

template <class K, class V>
bool TAssociationBase<K, V>::ChercherClef(const K& clef, int32_t& position) const
{
  return detail::PremierePositionNonInferieure(
      FNombrePaires, [&](int32_t i) { return ComparerK(clef, FSlots[FIndexClefs[i]].first); }, position);
}

template <class K, class V>
bool TAssociationBase<K, V>::ChercherValeurClef(const V& valeur, const K& clef, int32_t& position) const
{
  return detail::PremierePositionNonInferieure(
      FNombrePaires,
      [&](int32_t i) {
        const auto& paire = FSlots[FIndexValeurs[i]];
        const int32_t c = ComparerV(valeur, paire.second);
        return c != 0 ? c : ComparerK(clef, paire.first);
      },
      position);
}

// The first position holding the value.
template <class K, class V>
bool TAssociationBase<K, V>::ChercherValeur(const V& valeur, int32_t& position) const
{
  return detail::PremierePositionNonInferieure(
      FNombrePaires, [&](int32_t i) { return ComparerV(valeur, FSlots[FIndexValeurs[i]].second); }, position);
}

template <class K, class V>
void TAssociationBase<K, V>::Inserer(int32_t positionClef, const K& clef, const V& valeur)
{
  int32_t slot;
  if (!FLibres.empty()) {
    slot = FLibres.back();
    FLibres.pop_back();
    FSlots[slot] = {clef, valeur};
  } else {
    slot = int32_t(FSlots.size());
    FSlots.emplace_back(clef, valeur);
  }
  int32_t positionValeur = 0;
  if (FIndexeeParValeur) ChercherValeurClef(valeur, clef, positionValeur);
  FIndexClefs.insert(FIndexClefs.begin() + positionClef, slot);
  if (FIndexeeParValeur) FIndexValeurs.insert(FIndexValeurs.begin() + positionValeur, slot);
  ++FNombrePaires;
}

template <class K, class V>
bool TAssociationBase<K, V>::ValeurEncoreTenue(const V& valeur) const
{
  int32_t p;
  return ChercherValeur(valeur, p);
}

template <class K, class V>
void TAssociationBase<K, V>::Retirer(int32_t positionClef)
{
  const int32_t slot = FIndexClefs[positionClef];
  auto& paire = FSlots[slot];
  if (FIndexeeParValeur) {
    int32_t p;
    if (ChercherValeurClef(paire.second, paire.first, p)) FIndexValeurs.erase(FIndexValeurs.begin() + p);
  }
  FIndexClefs.erase(FIndexClefs.begin() + positionClef);
  --FNombrePaires;
  V ancienne = FValeursLiberees ? std::move(paire.second) : V{};
  paire.second = FDefaut;
  paire.first = K{};
  FLibres.push_back(slot);
  if (FValeursLiberees && !EstDefaut(ancienne) && !(FIndexeeParValeur && ValeurEncoreTenue(ancienne)))
    LibererValeur(ancienne);
}

template <class K, class V>
void TAssociationBase<K, V>::SetValeur(const K& clef, const V& valeur)
{
  int32_t position;
  const bool present = ChercherClef(clef, position);
  if (EstDefaut(valeur)) {
    if (present) Retirer(position);
    return;
  }
  if (!present) {
    Inserer(position, clef, valeur);
    return;
  }
  const int32_t slot = FIndexClefs[position];
  auto& paire = FSlots[slot];
  if (ComparerV(paire.second, valeur) == 0) return;
  // The old value is not released: the caller may still hold it.
  if (FIndexeeParValeur) {
    int32_t p;
    if (ChercherValeurClef(paire.second, paire.first, p)) FIndexValeurs.erase(FIndexValeurs.begin() + p);
    --FNombrePaires; // the value index is searched over the pairs still in it
    ChercherValeurClef(valeur, clef, p);
    ++FNombrePaires;
    FIndexValeurs.insert(FIndexValeurs.begin() + p, slot);
  }
  paire.second = valeur;
}

template <class K, class V>
const V& TAssociationBase<K, V>::GetValeur(const K& clef) const
{
  int32_t position;
  return ChercherClef(clef, position) ? FSlots[FIndexClefs[position]].second : FDefaut;
}

template <class K, class V>
void TAssociationBase<K, V>::Vider()
{
  if (FValeursLiberees) {
    // Taken out first: a released value may reach the association again.
    auto anciens = std::move(FSlots);
    auto indexValeurs = std::move(FIndexValeurs);
    const int32_t nombre = FNombrePaires;
    FSlots.clear();
    FIndexValeurs.clear();
    FIndexClefs.clear();
    FLibres.clear();
    FNombrePaires = 0;
    if (FIndexeeParValeur) {
      const V* precedente = nullptr;
      for (int32_t i = 0; i < nombre; ++i) {
        V& v = anciens[indexValeurs[i]].second;
        if (EstDefaut(v) || (precedente && ComparerV(*precedente, v) == 0)) continue;
        precedente = &v;
        V copie = v;
        LibererValeur(copie);
      }
    } else {
      for (auto& paire : anciens)
        if (!EstDefaut(paire.second)) LibererValeur(paire.second);
    }
  }
  FSlots.clear();
  FLibres.clear();
  FIndexClefs.clear();
  FIndexValeurs.clear();
  FNombrePaires = 0;
  FCurseurClefs = -1;
  FCurseurValeurs = -1;
}

template <class K, class V>
bool TAssociationBase<K, V>::PremiereClef(K& clef)
{
  FCurseurClefs = -1;
  return ClefSuivante(clef);
}

template <class K, class V>
bool TAssociationBase<K, V>::ClefSuivante(K& clef)
{
  if (FCurseurClefs + 1 >= FNombrePaires) {
    FCurseurClefs = -1;
    return false;
  }
  clef = FSlots[FIndexClefs[++FCurseurClefs]].first;
  return true;
}

template <class K, class V>
bool TAssociationBase<K, V>::PremierePaire(K& clef, V& valeur)
{
  FCurseurClefs = -1;
  return PaireSuivante(clef, valeur);
}

template <class K, class V>
bool TAssociationBase<K, V>::PaireSuivante(K& clef, V& valeur)
{
  if (FCurseurClefs + 1 >= FNombrePaires) {
    FCurseurClefs = -1;
    return false;
  }
  const auto& paire = FSlots[FIndexClefs[++FCurseurClefs]];
  clef = paire.first;
  valeur = paire.second;
  return true;
}

template <class K, class V>
bool TAssociationBase<K, V>::PremiereValeur(V& valeur)
{
  FCurseurValeurs = -1;
  if (!FIndexeeParValeur || FNombrePaires == 0) return false;
  FCurseurValeurs = 0;
  valeur = FSlots[FIndexValeurs[0]].second;
  return true;
}

template <class K, class V>
bool TAssociationBase<K, V>::ValeurSuivante(V& valeur)
{
  if (!FIndexeeParValeur || FCurseurValeurs < 0 || FCurseurValeurs >= FNombrePaires) {
    FCurseurValeurs = -1;
    return false;
  }
  const V& courante = FSlots[FIndexValeurs[FCurseurValeurs]].second;
  int32_t i = FCurseurValeurs + 1;
  while (i < FNombrePaires && ComparerV(FSlots[FIndexValeurs[i]].second, courante) == 0) ++i;
  if (i >= FNombrePaires) {
    FCurseurValeurs = -1;
    return false;
  }
  FCurseurValeurs = i;
  valeur = FSlots[FIndexValeurs[i]].second;
  return true;
}

template <class K, class V>
bool TAssociationBase<K, V>::ParcourirParValeur(const TPredicat& predicat, void* donnees) const
{
  if (!FIndexeeParValeur) return false;
  for (int32_t i = 0; i < FNombrePaires; ++i) {
    const auto& paire = FSlots[FIndexValeurs[i]];
    if (predicat(paire.first, paire.second, donnees)) return true;
  }
  return false;
}

// --- instances ---

extern template class TAssociationBase<TClasse, TClasse>;
extern template class TAssociationBase<TObject*, TClasse>;

// Class to class: default class TObject, not indexed by value, values not freed.
class TAssociationClasseClasse_BASE : public TAssociationBase<TClasse, TClasse> {
  KOL_CLASSE(TAssociationClasseClasse_BASE, TObjetInterfacable)
  TAssociationClasseClasse_BASE() : TAssociationBase(TObject::Classe(), false, false) {}
};
class TAssociationClasseClasse : public TAssociationClasseClasse_BASE {
  KOL_CLASSE(TAssociationClasseClasse, TAssociationClasseClasse_BASE)
  TAssociationClasseClasse() = default;
};

// Object to class: the same settings.
class TAssociationObjetClasse_BASE : public TAssociationBase<TObject*, TClasse> {
  KOL_CLASSE(TAssociationObjetClasse_BASE, TObjetInterfacable)
  TAssociationObjetClasse_BASE() : TAssociationBase(TObject::Classe(), false, false) {}
};
class TAssociationObjetClasse : public TAssociationObjetClasse_BASE {
  KOL_CLASSE(TAssociationObjetClasse, TAssociationObjetClasse_BASE)
  TAssociationObjetClasse() = default;
};

} // namespace kol

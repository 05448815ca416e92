#pragma once
// Sets and lists of unsigned 32-bit numbers (article numbers, days, places): plain values whose storage is shared
// between copies until one of them changes it.
#include "core/object/Ressources.h"
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <ranges>
#include <span>
#include <type_traits>

namespace kol {

// The run-time's range-check message.
KOL_RS_DECLARER(SysConst_RS_ErreurEtendue);
// Raises ERangeError "Erreur de vérification d'étendue".
[[noreturn]] void ErreurEtendue();

// A read-only view of values handed to an operation (the original's open arrays).
template <class T>
class TTableauOuvert {
public:
  TTableauOuvert() = default;
  // A view, as std::span: the list lives until the end of the call it is written in.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winit-list-lifetime"
#endif
  TTableauOuvert(std::initializer_list<T> l) : m_p(l.begin()), m_n(l.size()) {}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  TTableauOuvert(const T* p, std::size_t n) : m_p(p), m_n(n) {}
  template <std::ranges::contiguous_range R>
  requires std::same_as<std::remove_cv_t<std::ranges::range_value_t<R>>, T> TTableauOuvert(const R& r)
      : m_p(std::ranges::data(r)), m_n(std::ranges::size(r))
  {}
  const T* begin() const
  {
    return m_p;
  }
  const T* end() const
  {
    return m_p + m_n;
  }
  const T* data() const
  {
    return m_p;
  }
  std::size_t size() const
  {
    return m_n;
  }
  int32_t Longueur() const
  {
    return int32_t(m_n);
  }
  const T& operator[](std::size_t i) const
  {
    return m_p[i];
  }

private:
  const T* m_p = nullptr;
  std::size_t m_n = 0;
};

// A dynamic array whose block is shared by its copies and copied before the first change (counted atomically:
// values travel between threads). Its length is what the lists call their capacity.
template <class T>
class TTableauDynamique {
  static_assert(alignof(T) <= 8);
  static constexpr bool Simple = std::is_trivially_copyable_v<T>;
  struct Entete {
    std::atomic<int32_t> Refs;
    int32_t Longueur;
  };
  static_assert(sizeof(Entete) == 8);

public:
  TTableauDynamique() noexcept = default;
  explicit TTableauDynamique(int32_t longueur) { SetLength(longueur); }
  TTableauDynamique(TTableauOuvert<T> valeurs)
  {
    if (valeurs.size() == 0) return;
    m_d = Allouer(valeurs.Longueur());
    CopierDans(Donnees(m_d), valeurs.data(), valeurs.Longueur());
  }
  TTableauDynamique(const TTableauDynamique& o) noexcept : m_d(o.m_d)
  {
    if (m_d) m_d->Refs.fetch_add(1, std::memory_order_relaxed);
  }
  TTableauDynamique(TTableauDynamique&& o) noexcept : m_d(o.m_d) { o.m_d = nullptr; }
  TTableauDynamique& operator=(const TTableauDynamique& o) noexcept
  {
    TTableauDynamique(o).swap(*this);
    return *this;
  }
  TTableauDynamique& operator=(TTableauDynamique&& o) noexcept
  {
    TTableauDynamique(std::move(o)).swap(*this);
    return *this;
  }
  ~TTableauDynamique() { Relacher(m_d); }
  void swap(TTableauDynamique& o) noexcept { std::swap(m_d, o.m_d); }

  int32_t Length() const noexcept { return m_d ? m_d->Longueur : 0; }
  bool EstVide() const noexcept { return m_d == nullptr; }
  bool EstPartage() const noexcept { return m_d && m_d->Refs.load(std::memory_order_acquire) != 1; }
  bool MemeStockage(const TTableauDynamique& o) const noexcept { return m_d == o.m_d; }
  const T* data() const noexcept { return m_d ? Donnees(m_d) : nullptr; }
  const T* begin() const noexcept { return data(); }
  const T* end() const noexcept { return data() + Length(); }
  const T& operator[](int32_t i) const noexcept { return Donnees(m_d)[i]; }

  // Entries for writing; the block is first made our own.
  T* Modifiable()
  {
    RendreUnique(Length());
    return m_d ? Donnees(m_d) : nullptr;
  }
  void Set(int32_t i, T v) { Modifiable()[i] = std::move(v); }

  // Makes the block our own, keeping the length; only the first 'utiles' entries are copied from a shared block.
  void RendreUnique(int32_t utiles)
  {
    if (EstPartage()) Reallouer(m_d->Longueur, utiles);
  }
  // New length; the first min(old, new) entries keep their values.
  void SetLength(int32_t longueur) { Redimensionner(longueur, Length()); }
  // New length keeping only the first 'utiles' entries (those in use): the rest is not copied.
  void Redimensionner(int32_t longueur, int32_t utiles)
  {
    if (longueur <= 0) {
      Relacher(std::exchange(m_d, nullptr));
      return;
    }
    if (m_d && longueur == m_d->Longueur && !EstPartage()) return;
    Reallouer(longueur, utiles);
  }

  friend bool operator==(const TTableauDynamique& a, const TTableauDynamique& b)
  {
    if (a.m_d == b.m_d) return true;
    if (a.Length() != b.Length()) return false;
    if constexpr (Simple)
      return std::memcmp(a.data(), b.data(), std::size_t(a.Length()) * sizeof(T)) == 0;
    else
      return std::equal(a.begin(), a.end(), b.begin());
  }

private:
  static T* Donnees(Entete* e) noexcept { return reinterpret_cast<T*>(e + 1); }
  static Entete* Allouer(int32_t longueur)
  {
    void* p = ::operator new(sizeof(Entete) + std::size_t(longueur) * sizeof(T));
    Entete* e = new (p) Entete{{1}, longueur};
    if constexpr (!Simple) std::uninitialized_value_construct_n(Donnees(e), longueur);
    return e;
  }
  static void Relacher(Entete* e) noexcept
  {
    if (!e || e->Refs.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    if constexpr (!Simple) std::destroy_n(Donnees(e), e->Longueur);
    e->~Entete();
    ::operator delete(e);
  }
  static void CopierDans(T* dst, const T* src, int32_t n)
  {
    if (n <= 0) return;
    if constexpr (Simple)
      std::memcpy(dst, src, std::size_t(n) * sizeof(T));
    else
      std::copy_n(src, n, dst);
  }
  void Reallouer(int32_t longueur, int32_t utiles)
  {
    Entete* e = Allouer(longueur);
    const int32_t n = std::min({utiles, longueur, Length()});
    if (m_d) {
      if constexpr (Simple)
        CopierDans(Donnees(e), Donnees(m_d), n);
      else if (m_d->Refs.load(std::memory_order_acquire) == 1)
        std::move(Donnees(m_d), Donnees(m_d) + n, Donnees(e));
      else
        CopierDans(Donnees(e), Donnees(m_d), n);
    }
    Relacher(std::exchange(m_d, e));
  }

  Entete* m_d = nullptr;
};

using TCardinalDynArray = TTableauDynamique<uint32_t>;
using TTableauOuvertCardinal = TTableauOuvert<uint32_t>;

// A comparison of two values: negative, zero or positive. An empty one means ascending unsigned order.
using TComparaisonCardinaux = std::function<int32_t(uint32_t, uint32_t)>;

namespace detail {
// What the set and the list share: a count and the storage, with the same growth rule.
class TBaseCardinaux {
public:
  int32_t Count() const noexcept { return FCount; }
  bool EstVide() const noexcept { return FCount == 0; }
  int32_t Capacite() const noexcept { return FItems.Length(); }
  const uint32_t* begin() const noexcept { return FItems.data(); }
  const uint32_t* end() const noexcept { return FItems.data() + FCount; }

  void Vider() noexcept { FCount = 0; }
  void Liberer() noexcept
  {
    FCount = 0;
    FItems = {};
  }
  TCardinalDynArray VersTableau() const;
  // Trims the storage to the values in use and hands it over shared.
  TCardinalDynArray Tableau();

  // Walks the values as they were when the iterator was made.
  class TIterateurFwd {
  public:
    TIterateurFwd(TCardinalDynArray items, int32_t lim) : FItems(std::move(items)), FLimIndex(lim) {}
    bool ExisteSuivant() const noexcept { return FIndexCourant != FLimIndex; }
    uint32_t Suivant() noexcept { return FItems[FIndexCourant++]; }

  private:
    TCardinalDynArray FItems;
    int32_t FLimIndex;
    int32_t FIndexCourant = 0;
  };
  TIterateurFwd IterateurFwd() const { return TIterateurFwd(FItems, FCount); }

protected:
  TBaseCardinaux() = default;
  // A negative index counts from the end.
  int32_t Normaliser(int32_t i) const noexcept { return i < 0 ? i + FCount : i; }
  int32_t IndiceVerifie(int32_t i) const
  {
    i = Normaliser(i);
    if (i < 0 || i >= FCount) ErreurEtendue();
    return i;
  }
  void RendreUnique() { FItems.RendreUnique(FCount); }
  // Writable storage with room for one more value (growth rule, then made our own).
  uint32_t* PreparerInsertion()
  {
    if (FItems.Length() == FCount)
      FItems.Redimensionner(FCount <= 7 ? 8 : FCount + FCount / 2, FCount);
    else
      RendreUnique();
    return const_cast<uint32_t*>(FItems.data());
  }
  uint32_t* Ecriture()
  {
    RendreUnique();
    return const_cast<uint32_t*>(FItems.data());
  }
  void Reserver(int32_t n)
  {
    if (FItems.Length() < n) FItems.Redimensionner(n, FCount);
  }
  uint32_t RetirerA(int32_t i);

  int32_t FCount = 0;
  TCardinalDynArray FItems;
};
} // namespace detail

// A set kept in ascending order without duplicates, searched by bisection.
class TypeEnsembleCardinal : public detail::TBaseCardinaux {
public:
  TypeEnsembleCardinal() = default;
  TypeEnsembleCardinal(std::initializer_list<uint32_t> valeurs) { AffecterTableau(valeurs); }

  bool Ajouter(uint32_t valeur);
  bool Retirer(uint32_t valeur);
  uint32_t Supprimer(int32_t indice);
  bool Contient(uint32_t valeur) const;
  // Index of the value, or where it would be inserted; the search starts at 'debut'.
  bool Chercher(uint32_t valeur, int32_t& indice, int32_t debut = 0) const;
  uint32_t GetElement(int32_t indice) const { return FItems[IndiceVerifie(indice)]; }
  uint32_t operator[](int32_t indice) const { return GetElement(indice); }

  void AjouterTableau(TTableauOuvertCardinal valeurs);
  void AffecterTableau(TTableauOuvertCardinal valeurs);
  int32_t Union(const TypeEnsembleCardinal& autre);
  int32_t Difference(const TypeEnsembleCardinal& autre);
  void Intersection(const TypeEnsembleCardinal& autre);
  int32_t UnionTableau(TTableauOuvertCardinal valeurs);
  int32_t RetirerTableau(TTableauOuvertCardinal valeurs);
  void IntersectionTableau(TTableauOuvertCardinal valeurs);
  bool ContientUnDe(const TypeEnsembleCardinal& autre) const;
  bool EstInclusDans(const TypeEnsembleCardinal& autre) const;
  bool EgalTableau(TTableauOuvertCardinal valeurs) const;

  static int32_t Comparer(const TypeEnsembleCardinal& a, const TypeEnsembleCardinal& b);
  friend bool operator==(const TypeEnsembleCardinal& a, const TypeEnsembleCardinal& b);
  friend TypeEnsembleCardinal operator+(const TypeEnsembleCardinal& a, const TypeEnsembleCardinal& b);
  friend TypeEnsembleCardinal operator-(const TypeEnsembleCardinal& a, const TypeEnsembleCardinal& b);
  friend TypeEnsembleCardinal operator*(const TypeEnsembleCardinal& a, const TypeEnsembleCardinal& b);

private:
  static TypeEnsembleCardinal DepuisTableau(TTableauOuvertCardinal valeurs);
};

// A list in insertion order, duplicates allowed, searched linearly.
class TypeListeCardinal : public detail::TBaseCardinaux {
public:
  TypeListeCardinal() = default;
  TypeListeCardinal(std::initializer_list<uint32_t> valeurs) { AjouterTableau(valeurs); }

  int32_t Ajouter(uint32_t valeur);
  void AjouterTableau(TTableauOuvertCardinal valeurs);
  void AjouterListe(const TypeListeCardinal& autre);
  void AjouterAbsents(TTableauOuvertCardinal valeurs);
  void AffecterTableau(TTableauOuvertCardinal valeurs);
  void AffecterTableauDynamique(const TCardinalDynArray& tableau);
  void Copier(const TypeListeCardinal& autre);
  void Inserer(int32_t indice, uint32_t valeur);
  uint32_t Supprimer(int32_t indice);
  void Deplacer(int32_t de, int32_t vers);
  int32_t Retirer(uint32_t valeur, bool depuisLaFin = false);
  void RetirerTableau(TTableauOuvertCardinal valeurs, bool depuisLaFin = false);
  int32_t RetirerValeur(uint32_t valeur);
  int32_t IndiceDe(uint32_t valeur, int32_t debut = 0) const;
  int32_t IndiceDeArriere(uint32_t valeur, int32_t debut = 0) const;
  bool Contient(uint32_t valeur) const { return IndiceDe(valeur, 0) >= 0; }
  uint32_t GetElement(int32_t indice) const { return FItems[IndiceVerifie(indice)]; }
  uint32_t operator[](int32_t indice) const { return GetElement(indice); }
  void SetElement(int32_t indice, uint32_t valeur);
  void SetCapacite(int32_t n);
  void Trier(const TComparaisonCardinaux& comparaison = {});

  friend bool operator==(const TypeListeCardinal& a, const TypeListeCardinal& b);

  class TIterateurRev {
  public:
    TIterateurRev(TCardinalDynArray items, int32_t courant) : FItems(std::move(items)), FIndexCourant(courant) {}
    bool ExistePrecedent() noexcept { return FIndexCourant != 0 && (--FIndexCourant, true); }
    uint32_t Courant() const noexcept { return FItems[FIndexCourant]; }

  private:
    TCardinalDynArray FItems;
    int32_t FIndexCourant;
  };
  TIterateurRev IterateurRev() const { return TIterateurRev(FItems, FCount); }
};

} // namespace kol

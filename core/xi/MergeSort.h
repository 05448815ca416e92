#pragma once
// Stable merge sort of the tables (natural runs and galloping merges), for arrays of plain values such as article
// numbers and article objects. The comparison answers a negative, zero or positive integer.
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>

namespace kol {

namespace detail {
enum class TypeErreurTri { DebutApresFin, DebutNegatif, FinApresLongueur, ContratViole };
[[noreturn]] void LeverErreurTri(TypeErreurTri AErreur);
} // namespace detail

template <class T>
class TMergeSort {
  static_assert(std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>,
                "TMergeSort moves plain values only");

public:
  template <class C>
  static void Sort(std::span<T> AValeurs, C&& AComparaison)
  {
    Trier(AValeurs.data(), 0, int32_t(AValeurs.size()), AComparaison);
  }

  // Sorts [ADebut, AFin[.
  template <class C>
  static void SortRange(std::span<T> AValeurs, C&& AComparaison, int32_t ADebut, int32_t AFin)
  {
    if (ADebut > AFin) detail::LeverErreurTri(detail::TypeErreurTri::DebutApresFin);
    if (ADebut < 0) detail::LeverErreurTri(detail::TypeErreurTri::DebutNegatif);
    if (size_t(AFin) > AValeurs.size()) detail::LeverErreurTri(detail::TypeErreurTri::FinApresLongueur);
    Trier(AValeurs.data(), ADebut, AFin, AComparaison);
  }

private:
  static constexpr int32_t MIN_MERGE = 32;
  static constexpr int32_t MIN_GALLOP = 7;
  static constexpr int32_t TAILLE_LOCALE = 256;

  template <class C>
  struct TEtat {
    TEtat(T* AA, C& AC, int32_t ALongueur) : a(AA), c(AC), longueur(ALongueur) {}
    T* a;
    C& c;
    int32_t longueur;
    int32_t minGallop = MIN_GALLOP;
    alignas(T) std::byte local[TAILLE_LOCALE * sizeof(T)];
    std::unique_ptr<T[]> tas;
    T* tmp = reinterpret_cast<T*>(local);
    int32_t tmpLen = TAILLE_LOCALE;
    int32_t pile = 0;
    int32_t runBase[64];
    int32_t runLen[64];

    T* AssurerCapacite(int32_t besoin)
    {
      if (tmpLen < besoin) {
        int64_t n = 1;
        while (n <= besoin) n <<= 1;
        if (n > longueur / 2 && besoin <= longueur / 2) n = longueur / 2;
        tas = std::make_unique_for_overwrite<T[]>(size_t(n));
        tmp = tas.get();
        tmpLen = int32_t(n);
      }
      return tmp;
    }
  };

  static void Copier(const T* src, T* dst, int32_t n)
  {
    if (n > 0) std::memmove(static_cast<void*>(dst), static_cast<const void*>(src), size_t(n) * sizeof(T));
  }

  template <class C>
  static void Trier(T* a, int32_t lo, int32_t hi, C& c)
  {
    int32_t reste = hi - lo;
    if (reste < 2) return;
    if (reste < MIN_MERGE) {
      const int32_t run = CompterRun(a, lo, hi, c);
      TriBinaire(a, lo, hi, lo + run, c);
      return;
    }
    TEtat<C> e(a, c, hi - lo);
    const int32_t minRun = LongueurMinRun(reste);
    do {
      int32_t run = CompterRun(a, lo, hi, c);
      if (run < minRun) {
        const int32_t force = reste <= minRun ? reste : minRun;
        TriBinaire(a, lo, lo + force, lo + run, c);
        run = force;
      }
      e.runBase[e.pile] = lo;
      e.runLen[e.pile] = run;
      ++e.pile;
      FusionnerSelonInvariants(e);
      lo += run;
      reste -= run;
    } while (reste != 0);
    while (e.pile > 1) {
      int32_t n = e.pile - 2;
      if (n > 0 && e.runLen[n - 1] < e.runLen[n + 1]) --n;
      FusionnerA(e, n);
    }
  }

  // Places a[debut, hi[ into the sorted a[lo, debut[ by bisection.
  template <class C>
  static void TriBinaire(T* a, int32_t lo, int32_t hi, int32_t debut, C& c)
  {
    if (debut == lo) ++debut;
    for (; debut < hi; ++debut) {
      const T pivot = a[debut];
      int32_t gauche = lo, droite = debut;
      while (gauche < droite) {
        const int32_t milieu = int32_t(uint32_t(gauche + droite) >> 1);
        if (c(pivot, a[milieu]) < 0)
          droite = milieu;
        else
          gauche = milieu + 1;
      }
      Copier(a + gauche, a + gauche + 1, debut - gauche);
      a[gauche] = pivot;
    }
  }

  // Length of the run starting at lo, made ascending (a strictly descending run is reversed).
  template <class C>
  static int32_t CompterRun(T* a, int32_t lo, int32_t hi, C& c)
  {
    int32_t runHi = lo + 1;
    if (runHi == hi) return 1;
    if (c(a[runHi++], a[lo]) < 0) {
      while (runHi < hi && c(a[runHi], a[runHi - 1]) < 0) ++runHi;
      for (int32_t i = lo, j = runHi - 1; i < j; ++i, --j) {
        const T t = a[i];
        a[i] = a[j];
        a[j] = t;
      }
    } else {
      while (runHi < hi && c(a[runHi], a[runHi - 1]) >= 0) ++runHi;
    }
    return runHi - lo;
  }

  static int32_t LongueurMinRun(int32_t n)
  {
    int32_t r = 0;
    while (n >= MIN_MERGE) {
      r |= n & 1;
      n >>= 1;
    }
    return n + r;
  }

  template <class C>
  static void FusionnerSelonInvariants(TEtat<C>& e)
  {
    while (e.pile > 1) {
      int32_t n = e.pile - 2;
      if ((n > 0 && e.runLen[n - 1] <= e.runLen[n] + e.runLen[n + 1]) ||
          (n > 1 && e.runLen[n - 2] <= e.runLen[n] + e.runLen[n - 1])) {
        if (e.runLen[n - 1] < e.runLen[n + 1]) --n;
      } else if (e.runLen[n] > e.runLen[n + 1]) {
        break;
      }
      FusionnerA(e, n);
    }
  }

  template <class C>
  static void FusionnerA(TEtat<C>& e, int32_t i)
  {
    T* a = e.a;
    int32_t base1 = e.runBase[i], len1 = e.runLen[i];
    const int32_t base2 = e.runBase[i + 1];
    int32_t len2 = e.runLen[i + 1];
    e.runLen[i] = len1 + len2;
    if (i == e.pile - 3) {
      e.runBase[i + 1] = e.runBase[i + 2];
      e.runLen[i + 1] = e.runLen[i + 2];
    }
    --e.pile;
    const int32_t k = GalopDroite(a[base2], a, base1, len1, 0, e.c);
    base1 += k;
    len1 -= k;
    if (len1 == 0) return;
    len2 = GalopGauche(a[base1 + len1 - 1], a, base2, len2, len2 - 1, e.c);
    if (len2 == 0) return;
    if (len1 <= len2)
      FusionBasse(e, base1, len1, base2, len2);
    else
      FusionHaute(e, base1, len1, base2, len2);
  }

  // Leftmost position where key goes in the sorted a[base, base + len[, searched from hint.
  template <class C>
  static int32_t GalopGauche(const T& key, const T* a, int32_t base, int32_t len, int32_t hint, C& c)
  {
    int32_t lastOfs = 0, ofs = 1;
    if (c(key, a[base + hint]) > 0) {
      const int32_t maxOfs = len - hint;
      while (ofs < maxOfs && c(key, a[base + hint + ofs]) > 0) {
        lastOfs = ofs;
        ofs = int32_t((int64_t(ofs) << 1) + 1 > maxOfs ? maxOfs : (ofs << 1) + 1);
      }
      if (ofs > maxOfs) ofs = maxOfs;
      lastOfs += hint;
      ofs += hint;
    } else {
      const int32_t maxOfs = hint + 1;
      while (ofs < maxOfs && c(key, a[base + hint - ofs]) <= 0) {
        lastOfs = ofs;
        ofs = int32_t((int64_t(ofs) << 1) + 1 > maxOfs ? maxOfs : (ofs << 1) + 1);
      }
      if (ofs > maxOfs) ofs = maxOfs;
      const int32_t t = lastOfs;
      lastOfs = hint - ofs;
      ofs = hint - t;
    }
    ++lastOfs;
    while (lastOfs < ofs) {
      const int32_t m = lastOfs + ((ofs - lastOfs) >> 1);
      if (c(key, a[base + m]) > 0)
        lastOfs = m + 1;
      else
        ofs = m;
    }
    return ofs;
  }

  // Rightmost position where key goes in the sorted a[base, base + len[, searched from hint.
  template <class C>
  static int32_t GalopDroite(const T& key, const T* a, int32_t base, int32_t len, int32_t hint, C& c)
  {
    int32_t ofs = 1, lastOfs = 0;
    if (c(key, a[base + hint]) < 0) {
      const int32_t maxOfs = hint + 1;
      while (ofs < maxOfs && c(key, a[base + hint - ofs]) < 0) {
        lastOfs = ofs;
        ofs = int32_t((int64_t(ofs) << 1) + 1 > maxOfs ? maxOfs : (ofs << 1) + 1);
      }
      if (ofs > maxOfs) ofs = maxOfs;
      const int32_t t = lastOfs;
      lastOfs = hint - ofs;
      ofs = hint - t;
    } else {
      const int32_t maxOfs = len - hint;
      while (ofs < maxOfs && c(key, a[base + hint + ofs]) >= 0) {
        lastOfs = ofs;
        ofs = int32_t((int64_t(ofs) << 1) + 1 > maxOfs ? maxOfs : (ofs << 1) + 1);
      }
      if (ofs > maxOfs) ofs = maxOfs;
      lastOfs += hint;
      ofs += hint;
    }
    ++lastOfs;
    while (lastOfs < ofs) {
      const int32_t m = lastOfs + ((ofs - lastOfs) >> 1);
      if (c(key, a[base + m]) < 0)
        ofs = m;
      else
        lastOfs = m + 1;
    }
    return ofs;
  }

  // Merges two adjacent runs, the first no longer than the second, through a copy of the first.
  template <class C>
  static void FusionBasse(TEtat<C>& e, int32_t base1, int32_t len1, int32_t base2, int32_t len2)
  {
    T* a = e.a;
    C& c = e.c;
    T* tmp = e.AssurerCapacite(len1);
    int32_t cursor1 = 0, cursor2 = base2, dest = base1;
    Copier(a + base1, tmp, len1);
    a[dest++] = a[cursor2++];
    if (--len2 == 0) {
      Copier(tmp + cursor1, a + dest, len1);
      return;
    }
    if (len1 == 1) {
      Copier(a + cursor2, a + dest, len2);
      a[dest + len2] = tmp[cursor1];
      return;
    }
    int32_t minGallop = e.minGallop;
    for (;;) {
      int32_t count1 = 0, count2 = 0;
      bool fin = false;
      do {
        if (c(a[cursor2], tmp[cursor1]) < 0) {
          a[dest++] = a[cursor2++];
          ++count2;
          count1 = 0;
          if (--len2 == 0) fin = true;
        } else {
          a[dest++] = tmp[cursor1++];
          ++count1;
          count2 = 0;
          if (--len1 == 1) fin = true;
        }
      } while (!fin && (count1 | count2) < minGallop);
      if (fin) break;
      do {
        count1 = GalopDroite(a[cursor2], tmp, cursor1, len1, 0, c);
        if (count1 != 0) {
          Copier(tmp + cursor1, a + dest, count1);
          dest += count1;
          cursor1 += count1;
          len1 -= count1;
          if (len1 <= 1) {
            fin = true;
            break;
          }
        }
        a[dest++] = a[cursor2++];
        if (--len2 == 0) {
          fin = true;
          break;
        }
        count2 = GalopGauche(tmp[cursor1], a, cursor2, len2, 0, c);
        if (count2 != 0) {
          Copier(a + cursor2, a + dest, count2);
          dest += count2;
          cursor2 += count2;
          len2 -= count2;
          if (len2 == 0) {
            fin = true;
            break;
          }
        }
        a[dest++] = tmp[cursor1++];
        if (--len1 == 1) {
          fin = true;
          break;
        }
        --minGallop;
      } while (count1 >= MIN_GALLOP || count2 >= MIN_GALLOP);
      if (fin) break;
      if (minGallop < 0) minGallop = 0;
      minGallop += 2;
    }
    e.minGallop = minGallop < 1 ? 1 : minGallop;
    if (len1 == 1) {
      Copier(a + cursor2, a + dest, len2);
      a[dest + len2] = tmp[cursor1];
    } else if (len1 == 0) {
      detail::LeverErreurTri(detail::TypeErreurTri::ContratViole);
    } else {
      Copier(tmp + cursor1, a + dest, len1);
    }
  }

  // Merges two adjacent runs, the first longer than the second, from the end through a copy of the second.
  template <class C>
  static void FusionHaute(TEtat<C>& e, int32_t base1, int32_t len1, int32_t base2, int32_t len2)
  {
    T* a = e.a;
    C& c = e.c;
    T* tmp = e.AssurerCapacite(len2);
    Copier(a + base2, tmp, len2);
    int32_t cursor1 = base1 + len1 - 1, cursor2 = len2 - 1, dest = base2 + len2 - 1;
    a[dest--] = a[cursor1--];
    if (--len1 == 0) {
      Copier(tmp, a + dest - (len2 - 1), len2);
      return;
    }
    if (len2 == 1) {
      dest -= len1;
      cursor1 -= len1;
      Copier(a + cursor1 + 1, a + dest + 1, len1);
      a[dest] = tmp[cursor2];
      return;
    }
    int32_t minGallop = e.minGallop;
    for (;;) {
      int32_t count1 = 0, count2 = 0;
      bool fin = false;
      do {
        if (c(tmp[cursor2], a[cursor1]) < 0) {
          a[dest--] = a[cursor1--];
          ++count1;
          count2 = 0;
          if (--len1 == 0) fin = true;
        } else {
          a[dest--] = tmp[cursor2--];
          ++count2;
          count1 = 0;
          if (--len2 == 1) fin = true;
        }
      } while (!fin && (count1 | count2) < minGallop);
      if (fin) break;
      do {
        count1 = len1 - GalopDroite(tmp[cursor2], a, base1, len1, len1 - 1, c);
        if (count1 != 0) {
          dest -= count1;
          cursor1 -= count1;
          len1 -= count1;
          Copier(a + cursor1 + 1, a + dest + 1, count1);
          if (len1 == 0) {
            fin = true;
            break;
          }
        }
        a[dest--] = tmp[cursor2--];
        if (--len2 == 1) {
          fin = true;
          break;
        }
        count2 = len2 - GalopGauche(a[cursor1], tmp, 0, len2, len2 - 1, c);
        if (count2 != 0) {
          dest -= count2;
          cursor2 -= count2;
          len2 -= count2;
          Copier(tmp + cursor2 + 1, a + dest + 1, count2);
          if (len2 <= 1) {
            fin = true;
            break;
          }
        }
        a[dest--] = a[cursor1--];
        if (--len1 == 0) {
          fin = true;
          break;
        }
        --minGallop;
      } while (count1 >= MIN_GALLOP || count2 >= MIN_GALLOP);
      if (fin) break;
      if (minGallop < 0) minGallop = 0;
      minGallop += 2;
    }
    e.minGallop = minGallop < 1 ? 1 : minGallop;
    if (len2 == 1) {
      dest -= len1;
      cursor1 -= len1;
      Copier(a + cursor1 + 1, a + dest + 1, len1);
      a[dest] = tmp[cursor2];
    } else if (len2 == 0) {
      detail::LeverErreurTri(detail::TypeErreurTri::ContratViole);
    } else {
      Copier(tmp, a + dest - (len2 - 1), len2);
    }
  }
};

} // namespace kol

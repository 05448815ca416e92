#pragma once
// The lists' quick sort: the pivot is the middle element and follows the value it designates when swapped, so that
// sorts give the same order as the original's for equal values.
#include <cstdint>
#include <utility>

namespace kol {

template <class T, class Comparer>
void TriRapide(T* t, int32_t gauche, int32_t droite, const Comparer& comparer)
{
  using std::swap;
  int32_t i, j;
  do {
    i = gauche;
    j = droite;
    int32_t pivot = int32_t((uint32_t(gauche) + uint32_t(droite)) >> 1);
    do {
      while (comparer(t[i], t[pivot]) < 0) ++i;
      while (comparer(t[j], t[pivot]) > 0) --j;
      if (i <= j) {
        if (i != j) swap(t[i], t[j]);
        if (pivot == i)
          pivot = j;
        else if (pivot == j)
          pivot = i;
        ++i;
        --j;
      }
    } while (i <= j);
    if (gauche < j) TriRapide(t, gauche, j, comparer);
    gauche = i;
  } while (i < droite);
}

} // namespace kol

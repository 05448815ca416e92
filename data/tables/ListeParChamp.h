#pragma once
// Lists by the first key field of an index, written once for every table.
#include "core/xi/XiTypee.h"
#include <type_traits>
#include <vector>

namespace kol {

// The articles whose first key field, AChamp, holds AValeur, in the index's order.
template <class T, class V>
std::vector<uint32_t> ListeNumerosChamp(TIndexComparaison<T>* AIndex, V T::*AChamp,
                                        const std::type_identity_t<V>& AValeur)
{
  T clef;
  clef.*AChamp = AValeur;
  return AIndex->ListeNumerosCle(clef, 1);
}

} // namespace kol

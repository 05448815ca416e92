#pragma once
// Article numbers mapped to sets of weeks, held by value.
#include "core/serial/Domaine.h"
#include "data/values/Mapping.h"

namespace kol {

// Domains have no order here: each pair written goes first in the value order, so a walk by value gives the most
// recently written pair first.
struct TComparaisonDomaineMapping {
  static int32_t Comparer(const TypeDomaine&, const TypeDomaine&) { return -1; }
};

using TMappingCardinalDomaine = TMapping<uint32_t, TypeDomaine, TComparaisonDomaineMapping>;

} // namespace kol

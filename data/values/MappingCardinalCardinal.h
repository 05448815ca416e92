#pragma once
// Article numbers translated to other numbers (an old number to a new one, a number to a row).
#include "data/values/Mapping.h"

namespace kol {

using TMappingCardinalCardinal = TMapping<uint32_t, uint32_t>;

} // namespace kol

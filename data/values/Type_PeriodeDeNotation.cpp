#include "data/values/Type_PeriodeDeNotation.h"

namespace kol {

static_assert(sizeof(TypePeriodeDeNotation) == 3);

int32_t TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(const void* a, const void* b)
{
  const auto* x = static_cast<const uint8_t*>(a);
  const auto* y = static_cast<const uint8_t*>(b);
  for (int i = 0; i < 3; ++i)
    if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
  return 0;
}

} // namespace kol

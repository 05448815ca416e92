#pragma once
// The cycle of an orientation: short or long.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeCycle, uint8_t, (CycleIndetermine)(CycleCourt)(CycleLong))

} // namespace kol

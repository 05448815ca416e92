#pragma once
// The versions of the ministry's staff-management exchange files that the import reads.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeVersionImportGEP, uint8_t, (GEP5)(GEP6)(GEP7)(GEP8)(GEP8NGM)(GEP9)(PROSEC)(GEP13))

} // namespace kol

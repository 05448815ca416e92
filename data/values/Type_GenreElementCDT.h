#pragma once
// The kinds of workbook elements that progressions and workbook entries hold.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeGenreElementCDT, uint8_t, (tGECDT_ContenuDeCours)(tGECDT_TravailAFaire))

} // namespace kol

#pragma once
// The school year a record is kept for: the current one or the previous one.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeGenreAnnee, uint8_t, (IA_EnCours)(IA_Precedente))

} // namespace kol

#pragma once
// Where a pupil's orientation entry was made.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeOrigineSaisieOrientation, uint8_t, (OSO_Aucune)(OSO_Internet)(OSO_Kolvane)(OSO_Marvik))

} // namespace kol

#pragma once
// The kind of a teacher's status.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeStatutProfesseur, uint8_t, (STP_Definitif)(STP_Provisoire)(STP_Aucun))

} // namespace kol

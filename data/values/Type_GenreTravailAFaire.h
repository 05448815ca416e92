#pragma once
// What a homework asks of the pupils; a template carries the kind it gives the homework made from it.
#include "core/serial/Description.h"

namespace kol {

KOL_ENUMERATION(TypeGenreTravailAFaire, uint8_t, (G0_Tous)(G1_AApprendre)(G2_AFaire))

} // namespace kol

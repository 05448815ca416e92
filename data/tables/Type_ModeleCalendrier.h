#pragma once
// The models a calendar of marking periods is built from.
#include "core/serial/Description.h"

namespace kol {

KOL_ENUMERATION(TypeModeleCalendrier, uint8_t, (Trimestriel)(Semestriel)(Hebdomadaire)(Personnalise))

} // namespace kol

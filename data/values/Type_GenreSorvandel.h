#pragma once
// How a pupil's results are compared with those of the others.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeGenreSorvandel, uint8_t, (SansSorvandel)(SurUnNiveau)(SurLEtablissement))

} // namespace kol

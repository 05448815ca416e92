#pragma once
// Whether a scheduled punishment, or its postponement, was served.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeEtatPunition, uint8_t, (EP_NonDetermine)(EP_Effectuee)(EP_NonEffectuee))

} // namespace kol

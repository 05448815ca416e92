#pragma once
// The week pattern of a course: week A, week B, both, or one fortnight.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeGenrePeriode, uint8_t, (SemaineA)(SemaineB)(SemaineAB)(SemaineQ))

} // namespace kol

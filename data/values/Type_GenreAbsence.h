#pragma once
// An absence or a lateness in the ministry's format; the school base associates each with its table of reasons.
#include "core/serial/Description.h"

namespace kol {

KOL_ENUMERATION(TypeGenreAbsence, uint8_t, (T_Absence)(T_Retard))

} // namespace kol

#pragma once
// The kinds of punishment measure: the kind of a nature drives how its punishments are given and served.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeGenrePunition, uint8_t, (GP_ExclusionCours)(GP_Retenues)(GP_TIG)(GP_Devoir)(GP_Autre))

} // namespace kol

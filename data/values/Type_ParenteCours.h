#pragma once
// A course on its own, a parent of child courses, or a child placed relative to its parent.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeParenteCours, uint8_t, (CoursSimple)(CoursPere)(CoursFils))

} // namespace kol

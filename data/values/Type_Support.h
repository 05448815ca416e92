#pragma once
// The kind of a teacher's post.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeSupport, uint8_t, (Principal)(Secondaire)(Gele))

} // namespace kol

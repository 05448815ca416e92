#pragma once
// Whether an imported service is given to a division or to a group; the school base associates each with its table.
#include "core/serial/Description.h"

namespace kol {

KOL_ENUMERATION(TypeGenreGroupeServiceGEP, uint8_t, (EstUneDivisionGEP)(EstUnGroupeGEP))

} // namespace kol

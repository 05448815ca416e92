#pragma once
// Who defined an hour category: the school or the education authority.
#include "core/serial/Description.h"

namespace kol {

KOL_ENUMERATION(TypeGenreAHE, uint8_t, (Etablissement)(Academie))

} // namespace kol

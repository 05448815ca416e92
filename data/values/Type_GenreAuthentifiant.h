#pragma once
// Which authentication a login serves.
#include "core/serial/Description.h"

namespace kol {

// The suite's own login, the education authority's digital workspace, a CAS server, the sibling off-line marks
// product for teachers.
KOL_ENUMERATION(TypeGenreAuthentifiant, uint8_t, (GAut_Brivel)(GAut_ENT)(GAut_CAS)(GAut_Marvik))

} // namespace kol

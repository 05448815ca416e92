#pragma once
// What a teaching service is given on: a subject, or a sub-subject that splits one.
#include "core/serial/Description.h"

namespace kol {

KOL_ENUMERATION(TypeGenreService, uint8_t, (GS_SousMatiere)(GS_Matiere))

} // namespace kol

#pragma once
// The kinds of school-life records attached to a pupil file; the base associates each with the table that holds them.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeGenreElementDossier, uint8_t,
                (GE_Absence)(GE_Retard)(GE_Dispense)(GE_Punition)(GE_Sanction)(GE_Communication))

} // namespace kol

#pragma once
// Which population connects with a login.
#include "core/serial/Description.h"

namespace kol {

// Staff and teachers, guardians, pupils, internship supervisors, people of the education authority.
KOL_ENUMERATION(TypeGenreConnexion, uint8_t,
                (GConnex_PersonnelProfs)(GConnex_Resp)(GConnex_Eleves)(GConnex_MaitresStages)(GConnex_Academie))

} // namespace kol

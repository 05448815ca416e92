#pragma once
// The categories of pupil files, which their objects (the reasons of punishments and sanctions too) are filed under.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeGenreCategorieDossier, uint8_t,
                (CD_Comportement)(CD_Sante)(CD_Social)(CD_Divers)(CD_Stage)(CD_Aucun))

} // namespace kol

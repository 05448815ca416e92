#pragma once
// The kind of base a stream request asks for; it travels as the binary formatter's enumeration (4 bytes).
#include "core/serial/Description.h"

namespace kol {

KOL_ENUMERATION(TypeGenreBaseDemandee, uint8_t,
                (GBD_Nul)(GBD_BasePubliee)(GBD_BaseAnneePrecedente)(GBD_BaseArchive)(GBD_BaseSauvegarde))

} // namespace kol

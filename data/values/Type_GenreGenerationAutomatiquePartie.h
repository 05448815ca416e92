#pragma once
// How the parts of a partition of a class were generated.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeGenreGenerationAutomatiquePartie, uint8_t,
                (GAPAucun)(GAPMatiere)(GAPDedoublement)(GAPUnTiersDeuxTiers)(GAPFillesGarcons)(GAPAutre))

} // namespace kol

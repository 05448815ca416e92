#pragma once
// Which built-in assignment modality an article is; 0 for one a user made.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeOrigineCreationModaliteAffectation, uint8_t,
                (OCMA_Utilisateur)(OCMA_Pre_PosteDefinitif)(OCMA_Pre_Remplacement))

} // namespace kol

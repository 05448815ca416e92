#pragma once
// Which built-in civility an article is; 0 for one a user made.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeOrigineCreationCivilite, uint8_t,
                (OCC_Utilisateur)(OCC_Pre_Monsieur)(OCC_Pre_Mademoiselle)(OCC_Pre_Madame)(OCC_Pre_MonsieurMadame))

} // namespace kol

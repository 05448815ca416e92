#pragma once
// Which built-in nature of post an article is; 0 for one a user made.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeOrigineCreationNatureSupport, uint8_t,
                (OCNS_Utilisateur)(OCNS_Pre_BMP)(OCNS_Pre_CH)(OCNS_Pre_PEPS)(OCNS_Pre_SNB))

} // namespace kol

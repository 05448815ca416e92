#pragma once
// Which built-in teacher function an article is; 0 for one a user made.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(
    TypeOrigineCreationFonctionProf, uint8_t,
    (OCFP_Utilisateur)(OCFP_Pre_Enseignement)(OCFP_Pre_Direction)(OCFP_Pre_Surveillant)(OCFP_Pre_Education)(OCFP_Pre_Documentation)(OCFP_Pre_AssistEtr))

} // namespace kol

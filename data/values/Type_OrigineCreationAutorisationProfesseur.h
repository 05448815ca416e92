#pragma once
// Which built-in teacher authorisation profile an article is; 0 for one a user made.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeOrigineCreationAutorisationProfesseur, uint8_t,
                (OCAPr_Utilisateur)(OCAPr_Pre_Profil1)(OCAPr_Pre_Profil2))

} // namespace kol

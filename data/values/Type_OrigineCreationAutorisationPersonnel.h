#pragma once
// Whether a staff authorisation profile is the predefined one; 0 for one a user made.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeOrigineCreationAutorisationPersonnel, uint8_t, (OCAPe_Utilisateur)(OCAPe_Pre_Profil1))

} // namespace kol

#pragma once
// Where an orientation nature comes from: a user, or one of the predefined natures.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(
    TypeOrigineCreationNature, uint8_t,
    (OCN_Utilisateur)(OCN_Pre_Apprentissage)(OCN_Pre_Passage)(OCN_Pre_Redoublement)(OCN_Pre_ReOrientation)(OCN_Pre_VieActive))

} // namespace kol

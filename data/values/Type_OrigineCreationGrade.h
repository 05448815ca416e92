#pragma once
// Which built-in grade an article is; 0 for one a user made.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeOrigineCreationGrade, uint8_t, (OCG_Utilisateur)(OCG_Pre_PEGC)(OCG_Pre_AGREGE)(OCG_Pre_AE))

} // namespace kol

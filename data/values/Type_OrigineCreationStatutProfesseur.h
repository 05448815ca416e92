#pragma once
// Which built-in teacher status an article is; 0 for one a user made.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeOrigineCreationStatutProfesseur, uint8_t,
                (OCST_Utilisateur)(OCST_Pre_Provisoire)(OCST_Pre_Definitif))

} // namespace kol

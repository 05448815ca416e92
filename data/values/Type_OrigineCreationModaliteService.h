#pragma once
// Which built-in service modality an article is; 0 for one a user made.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeOrigineCreationModaliteService, uint8_t,
                (OCMS_Utilisateur)(OCMS_Pre_TempsPlein)(OCMS_Pre_TempsPartage)(OCMS_Pre_MiTemps))

} // namespace kol

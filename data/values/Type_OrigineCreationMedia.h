#pragma once
// Which predefined contact medium an article is; 0 for one a user made.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeOrigineCreationMedia, uint8_t,
                (OCM_Utilisateur)(OCM_Pre_Telephone)(OCM_Pre_Lettre)(OCM_Pre_Fax)(OCM_Pre_Mail)(OCM_Pre_Entretien)(
                    OCM_Pre_SMS))

} // namespace kol

#pragma once
// How a password was last set.
#include "core/serial/Description.h"

namespace kol {

// The initial password, taken over from the sibling timetabling product, set by the user.
KOL_ENUMERATION(TypeModificationMotDePasse, uint8_t, (TMMDP_Initialisation)(TMMDP_RecuperationZRT)(TMMDP_Utilisateur))

} // namespace kol

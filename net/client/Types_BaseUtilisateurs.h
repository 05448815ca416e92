#pragma once
// The enumerations of the users base, shared by its tables, its services and its orders.
#include "core/serial/Description.h"

namespace kol {

KOL_ENUMERATION(TypeGenreModif, uint8_t, (GM_Creation)(GM_Modification)(GM_Suppression))
KOL_ENUMERATION(TypeGenreUtilisateur, uint8_t, (GU_SuperUtilisateur)(GU_Invite)(GU_ENT)(GU_SSO)(GU_Standard))
KOL_ENUMERATION(TypeGenreAutorisation, uint8_t, (GA_Admin)(GA_Modif)(GA_ModifRestreinte)(GA_Consult))

} // namespace kol

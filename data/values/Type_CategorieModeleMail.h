#pragma once
// The categories of e-mail templates.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeCategorieModeleMail, uint8_t, (CMM_FicheCours)(CMM_FicheAbsences)(CMM_FicheConseils)(CMM_Divers))

// ERangeError "Valeur hors limites" for a value outside the type.
int32_t CategorieModeleMailVersOrdinal(TypeCategorieModeleMail ACategorie);

} // namespace kol

#pragma once
// The road-safety certificate levels a pupil holds, as pupil extractions and statistics group them.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeNiveauASSR, uint8_t, (ASSR_Aucun)(ASSR_Niveau1)(ASSR_Niveau2)(ASSR_Tous))

inline TypeNiveauASSR NiveauASSR(bool niveau1Obtenu, bool niveau2Obtenu)
{
  if (niveau1Obtenu) return niveau2Obtenu ? TypeNiveauASSR::ASSR_Tous : TypeNiveauASSR::ASSR_Niveau1;
  return niveau2Obtenu ? TypeNiveauASSR::ASSR_Niveau2 : TypeNiveauASSR::ASSR_Aucun;
}

} // namespace kol

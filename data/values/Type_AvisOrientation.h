#pragma once
// The class council's opinion on a pupil's orientation, with its long and short texts.
#include "core/serial/Description.h"
#include <QString>
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeAvisOrientation, uint8_t,
                (AVO_Aucun)(AVO_Favorable)(AVO_Reserve)(AVO_Defavorable)(AVO_TresFavorable))

// "Avis favorable" ...; empty for a value outside the type (read from a file or a peer).
QString LibelleAvisOrientation(TypeAvisOrientation AAvis);
// "Fav" ...; empty for AVO_Aucun and for a value outside the type.
QString LibelleCourtAvisOrientation(TypeAvisOrientation AAvis);

} // namespace kol

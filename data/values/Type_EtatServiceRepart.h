#pragma once
// The state of the automatic distribution of a forecast teacher choice.
#include "core/serial/Description.h"

namespace kol {

KOL_ENUMERATION(TypeEtatServiceRepart, uint8_t, (NonAttribue)(Attribue)(VerrouilleRepart)(EnEchecRepart))

} // namespace kol

#pragma once
// What kind of slot a course is: ordinary teaching, a class council, a substitute's, a cancelled one, a study period.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(
    TypeStatutCours, uint8_t,
    (EnseignementNormal)(ConseilDeClasse)(EnseignementRemplacement)(EnseignementAnnule)(EnseignementPermanence))

} // namespace kol

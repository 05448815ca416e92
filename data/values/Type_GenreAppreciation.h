#pragma once
// The places where an appraisal is written.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeGenreAppreciation, uint8_t,
                (GA_Bulletin_Professeur)(GA_Bulletin_Generale)(GA_Bulletin_CPE)(GA_Releve_Professeur)(
                    GA_Releve_Generale)(GA_BilanAnnuel_Professeur)(GA_BilanAnnuel_Generale))

} // namespace kol

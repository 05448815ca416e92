#pragma once
// The kinds of class-council participants; the base associates each with the table that holds them.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeParticipantConseil, uint8_t, (PC_Professeur)(PC_Eleve)(PC_Responsable)(PC_Personnel))

} // namespace kol

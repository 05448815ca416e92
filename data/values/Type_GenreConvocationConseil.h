#pragma once
// The kinds of people convoked to a class council; the base associates each with the table that holds them.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeGenreConvocationConseil, uint8_t, (GCC_President)(GCC_Eleve)(GCC_Responsable)(GCC_AutrePersonnel))

} // namespace kol

#pragma once
// The meals a pupil's regime includes.
#include "core/serial/Description.h"

namespace kol {

KOL_ENUMERATION(TypeGenreRepasEleve, uint8_t, (RepasMidi)(RepasSoir))
using TypeRepasEleve = TEnsemble<TypeGenreRepasEleve>;

} // namespace kol

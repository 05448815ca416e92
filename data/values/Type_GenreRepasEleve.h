#pragma once
// The meals a pupil's regime includes.
#include "core/serial/Description.h"

namespace kol {

KOL_ENUMERATION(TypeGenreRepasEleve, uint8_t, (RepasMidi)(RepasSoir))
using TypeRepasEleve = TEnsemble<TypeGenreRepasEleve>;
using TypeTableauBooleanGenreRepasEleve = TTableauEnum<TypeGenreRepasEleve, bool>;
using TypeTableauCardinalGenreRepasEleve = TTableauEnum<TypeGenreRepasEleve, uint32_t>;

// A meal received from outside (a caller's argument, a stream) names one of the meals.
inline bool EstGenreRepasValide(TypeGenreRepasEleve AGenre)
{
  return uint8_t(AGenre) < NombreValeurs<TypeGenreRepasEleve>;
}

} // namespace kol

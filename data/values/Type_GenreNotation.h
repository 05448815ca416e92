#pragma once
// Kinds of marking periods, with their display names.
#include "core/object/Ressources.h"
#include "core/serial/Description.h"
#include <QString>
#include <cstdint>

namespace kol {

KOL_RS_DECLARER(Type_GenreNotation_RS_Aucun);
KOL_RS_DECLARER(Type_GenreNotation_RS_Trimestrielle);
KOL_RS_DECLARER(Type_GenreNotation_RS_Semestrielle);
KOL_RS_DECLARER(Type_GenreNotation_RS_Annuelle);
KOL_RS_DECLARER(Type_GenreNotation_RS_Multiple);

KOL_ENUMERATION(TypeGenreNotation, uint8_t, (Aucun)(Trimestrielle)(Semestrielle)(Annuelle)(Multiple))

// Read on the value's low seven bits; empty for a value that names no kind.
QString LibelleGenreNotation(TypeGenreNotation genre);

} // namespace kol

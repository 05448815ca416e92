#pragma once
// The kinds of streams and their texts.
#include "core/object/Ressources.h"
#include "core/serial/Description.h"
#include <QString>

namespace kol {

KOL_RS_DECLARER(Type_GenreFiliere_RS_College);
KOL_RS_DECLARER(Type_GenreFiliere_RS_Lycee);
KOL_RS_DECLARER(Type_GenreFiliere_RS_Professionnel);

KOL_ENUMERATION(TypeGenreFiliere, uint8_t, (College)(Lycee)(Professionnel))

struct TTypeGenreFiliere {
  // Empty for a value that names no kind.
  static void EnumToChaine(TypeGenreFiliere AGenre, QString& AResultat);
};

} // namespace kol

#include "data/values/Type_GenreNotation.h"

namespace kol {

KOL_RS(Type_GenreNotation_RS_Aucun, u"Indéterminée");
KOL_RS(Type_GenreNotation_RS_Trimestrielle, u"Trimestrielle");
KOL_RS(Type_GenreNotation_RS_Semestrielle, u"Semestrielle");
KOL_RS(Type_GenreNotation_RS_Annuelle, u"Continue");
KOL_RS(Type_GenreNotation_RS_Multiple, u"Multiple");

QString LibelleGenreNotation(TypeGenreNotation genre)
{
  static const TChaineRessource* const libelles[] = {&Type_GenreNotation_RS_Aucun, &Type_GenreNotation_RS_Trimestrielle,
                                                     &Type_GenreNotation_RS_Semestrielle, &Type_GenreNotation_RS_Annuelle,
                                                     &Type_GenreNotation_RS_Multiple};
  const auto i = std::size_t(uint8_t(genre) & 0x7F);
  return i < std::size(libelles) ? ChargerChaineRessource(*libelles[i]) : QString();
}

} // namespace kol

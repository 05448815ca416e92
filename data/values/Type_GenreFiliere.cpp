#include "data/values/Type_GenreFiliere.h"

namespace kol {

KOL_RS(Type_GenreFiliere_RS_College, u"Collège");
KOL_RS(Type_GenreFiliere_RS_Lycee, u"Lycée");
KOL_RS(Type_GenreFiliere_RS_Professionnel, u"Lycée professionnel");

void TTypeGenreFiliere::EnumToChaine(TypeGenreFiliere AGenre, QString& AResultat)
{
  static const TChaineRessource* const textes[] = {&Type_GenreFiliere_RS_College, &Type_GenreFiliere_RS_Lycee,
                                                   &Type_GenreFiliere_RS_Professionnel};
  const auto i = size_t(AGenre);
  AResultat = i < std::size(textes) ? ChargerChaineRessource(*textes[i]) : QString();
}

} // namespace kol

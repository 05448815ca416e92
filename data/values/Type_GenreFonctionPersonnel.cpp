#include "data/values/Type_GenreFonctionPersonnel.h"

namespace kol {

KOL_RS(Type_GenreFonctionPersonnel_RS_Aucune, u"Aucun");
KOL_RS(Type_GenreFonctionPersonnel_RS_Direction, u"Cadre de Direction");
KOL_RS(Type_GenreFonctionPersonnel_RS_VieScolaire, u"Cadre de Vie scolaire");
KOL_RS(Type_GenreFonctionPersonnel_RS_Administratif, u"Administratif");
KOL_RS(Type_GenreFonctionPersonnel_RS_Encadrement, u"Surveillance");
KOL_RS(Type_GenreFonctionPersonnel_RS_Autre, u"Autre fonction");

QString LibelleGenreFonctionPersonnel(TypeGenreFonctionPersonnel AGenre)
{
  static const TChaineRessource* const libelles[NombreValeurs<TypeGenreFonctionPersonnel>] = {
      &Type_GenreFonctionPersonnel_RS_Aucune,      &Type_GenreFonctionPersonnel_RS_Direction,
      &Type_GenreFonctionPersonnel_RS_VieScolaire, &Type_GenreFonctionPersonnel_RS_Administratif,
      &Type_GenreFonctionPersonnel_RS_Encadrement, &Type_GenreFonctionPersonnel_RS_Autre};
  const auto i = size_t(AGenre);
  return i < std::size(libelles) ? ChargerChaineRessource(*libelles[i]) : QString();
}

} // namespace kol

#include "data/values/Type_GenrePlat.h"
#include <array>

namespace kol {

KOL_RS(Type_GenrePlat_RS_PlatEntree, u"Entrée");
KOL_RS(Type_GenrePlat_RS_PlatPrincipal, u"Plat principal");
KOL_RS(Type_GenrePlat_RS_PlatAccompagnement, u"Accompagnement");
KOL_RS(Type_GenrePlat_RS_PlatBoisson, u"Boisson");
KOL_RS(Type_GenrePlat_RS_PlatDessert, u"Dessert");
KOL_RS(Type_GenrePlat_RS_PlatFromage, u"Fromage");

QString LibelleGenrePlat(TypeGenrePlat AGenre)
{
  static const std::array<const TChaineRessource*, NombreValeurs<TypeGenrePlat>> libelles = {
      &Type_GenrePlat_RS_PlatEntree,  &Type_GenrePlat_RS_PlatPrincipal, &Type_GenrePlat_RS_PlatAccompagnement,
      &Type_GenrePlat_RS_PlatBoisson, &Type_GenrePlat_RS_PlatDessert,   &Type_GenrePlat_RS_PlatFromage};
  const auto i = size_t(AGenre);
  return i < libelles.size() ? ChargerChaineRessource(*libelles[i]) : QString();
}

} // namespace kol

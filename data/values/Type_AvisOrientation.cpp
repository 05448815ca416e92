#include "data/values/Type_AvisOrientation.h"
#include "core/object/Ressources.h"

namespace kol {

KOL_RS(Type_AvisOrientation_RS_AucunAvis, u"Avis non rempli");
KOL_RS(Type_AvisOrientation_RS_Favorable, u"Avis favorable");
KOL_RS(Type_AvisOrientation_RS_Reserve, u"Avis réservé");
KOL_RS(Type_AvisOrientation_RS_Defavorable, u"Avis défavorable");
KOL_RS(Type_AvisOrientation_RS_TresFavorable, u"Avis très favorable");
KOL_RS(Type_AvisOrientation_RS_Fav, u"Fav");
KOL_RS(Type_AvisOrientation_RS_Res, u"Rés");
KOL_RS(Type_AvisOrientation_RS_Def, u"Déf");
KOL_RS(Type_AvisOrientation_RS_TFav, u"t.fav");

namespace {

const TChaineRessource* const cLibelles[] = {&Type_AvisOrientation_RS_AucunAvis, &Type_AvisOrientation_RS_Favorable,
                                             &Type_AvisOrientation_RS_Reserve, &Type_AvisOrientation_RS_Defavorable,
                                             &Type_AvisOrientation_RS_TresFavorable};
const TChaineRessource* const cLibellesCourts[] = {nullptr, &Type_AvisOrientation_RS_Fav, &Type_AvisOrientation_RS_Res,
                                                   &Type_AvisOrientation_RS_Def, &Type_AvisOrientation_RS_TFav};
static_assert(std::size(cLibelles) == NombreValeurs<TypeAvisOrientation>);
static_assert(std::size(cLibellesCourts) == NombreValeurs<TypeAvisOrientation>);

QString Libelle(const TChaineRessource* const (&ATexte)[5], TypeAvisOrientation AAvis)
{
  const auto i = std::size_t(AAvis);
  return i < std::size(ATexte) && ATexte[i] ? ChargerChaineRessource(*ATexte[i]) : QString();
}

} // namespace

QString LibelleAvisOrientation(TypeAvisOrientation AAvis)
{
  return Libelle(cLibelles, AAvis);
}

QString LibelleCourtAvisOrientation(TypeAvisOrientation AAvis)
{
  return Libelle(cLibellesCourts, AAvis);
}

} // namespace kol

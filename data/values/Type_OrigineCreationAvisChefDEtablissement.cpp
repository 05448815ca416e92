#include "data/values/Type_OrigineCreationAvisChefDEtablissement.h"

namespace kol {

KOL_RS(Type_OrigineCreationAvisChefDEtablissement_RS_AvisNonRempli, u"Avis non rempli");
KOL_RS(Type_OrigineCreationAvisChefDEtablissement_RS_TresFavorable, u"Très favorable");
KOL_RS(Type_OrigineCreationAvisChefDEtablissement_RS_Favorable, u"Favorable");
KOL_RS(Type_OrigineCreationAvisChefDEtablissement_RS_DoitFaireSesPreuves, u"Doit faire ses preuves à l'examen");
KOL_RS(Type_OrigineCreationAvisChefDEtablissement_RS_CasSoumisAuJury, u"Cas soumis au jury");
KOL_RS(Type_OrigineCreationAvisChefDEtablissement_RS_Defavorable, u"Défavorable");

QString LibellesOrigineAvisChefDEtablissement(TypeOrigineCreationAvisChefDEtablissement AOrigine)
{
  static const TChaineRessource* const cLibelles[] = {
      &Type_OrigineCreationAvisChefDEtablissement_RS_AvisNonRempli,
      &Type_OrigineCreationAvisChefDEtablissement_RS_TresFavorable,
      &Type_OrigineCreationAvisChefDEtablissement_RS_Favorable,
      &Type_OrigineCreationAvisChefDEtablissement_RS_DoitFaireSesPreuves,
      &Type_OrigineCreationAvisChefDEtablissement_RS_CasSoumisAuJury,
      &Type_OrigineCreationAvisChefDEtablissement_RS_Defavorable};
  const size_t indice = size_t(AOrigine);
  return ChargerChaineRessource(*cLibelles[indice < std::size(cLibelles) ? indice : 0]);
}

} // namespace kol

#pragma once
// The head's opinions for the national exam that every base has, and the label each is known by.
#include "core/object/Ressources.h"
#include "core/serial/Description.h"
#include <QString>

namespace kol {

KOL_ENUMERATION(
    TypeOrigineCreationAvisChefDEtablissement, uint8_t,
    (OCACDE_NonRempli)(OCACDE_TresFavorable)(OCACDE_Favorable)(OCACDE_DoitFaireSesPreuves)(OCACDE_CasSoumisAuJury)(OCACDE_Defavorable))

KOL_RS_DECLARER(Type_OrigineCreationAvisChefDEtablissement_RS_AvisNonRempli);
KOL_RS_DECLARER(Type_OrigineCreationAvisChefDEtablissement_RS_TresFavorable);
KOL_RS_DECLARER(Type_OrigineCreationAvisChefDEtablissement_RS_Favorable);
KOL_RS_DECLARER(Type_OrigineCreationAvisChefDEtablissement_RS_DoitFaireSesPreuves);
KOL_RS_DECLARER(Type_OrigineCreationAvisChefDEtablissement_RS_CasSoumisAuJury);
KOL_RS_DECLARER(Type_OrigineCreationAvisChefDEtablissement_RS_Defavorable);

// The first one is shown where a pupil has no opinion; out of range reads as that one.
QString LibellesOrigineAvisChefDEtablissement(TypeOrigineCreationAvisChefDEtablissement AOrigine);

} // namespace kol

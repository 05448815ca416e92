#pragma once
// Which predefined staff function an article is (0 for one a user made), with the name a predefined function of
// that origin is given and the kind it receives.
#include "data/values/Type_GenreFonctionPersonnel.h"

namespace kol {

KOL_ENUMERATION(TypeOrigineCreationFonctionPersonnel, uint8_t,
                (OCFP_Utilisateur)(OCFP_Professeur)(OCFP_AssistanteSociale)(OCFP_Proviseur)(OCFP_Surveillant)(OCFP_CPE))

KOL_RS_DECLARER(Type_OrigineCreationFonctionPersonnel_RS_Utilisateur);
KOL_RS_DECLARER(Type_OrigineCreationFonctionPersonnel_RS_Professeur);
KOL_RS_DECLARER(Type_OrigineCreationFonctionPersonnel_RS_AssistanteSociale);
KOL_RS_DECLARER(Type_OrigineCreationFonctionPersonnel_RS_Proviseur);
KOL_RS_DECLARER(Type_OrigineCreationFonctionPersonnel_RS_Surveillant);
KOL_RS_DECLARER(Type_OrigineCreationFonctionPersonnel_RS_CPE);

// Empty for a value out of range.
QString LibelleOrigineCreationFonctionPersonnel(TypeOrigineCreationFonctionPersonnel AOrigine);
// FP_Autre for a value out of range.
TypeGenreFonctionPersonnel GenreDeOrigineFonctionPersonnel(TypeOrigineCreationFonctionPersonnel AOrigine);

} // namespace kol

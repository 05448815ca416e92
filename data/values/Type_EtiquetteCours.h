#pragma once
// Who made a course label: a user, or the base as one of the predefined labels.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(
    TypeOrigineCreationEtiquetteCours, uint8_t,
    (OCEC_Utilisateur)(OCEC_Pre_AbsProfMotifAdmn)(OCEC_Pre_AbsProfMotifPerso)(OCEC_Pre_AbsProfMotifAcc)(OCEC_Pre_AbsenceClasse)(OCEC_Pre_AnnuleParConseil)(OCEC_Pre_Annule)(OCEC_Pre_Deplace)(OCEC_Pre_Exceptionnel)(OCEC_Pre_Maintenu)(OCEC_Pre_Modifie)(OCEC_Pre_Permanence)(OCEC_Pre_Remplacement)(OCEC_Pre_ATraiter)(OCEC_Pre_Reporte)(OCEC_Pre_Report)(OCEC_Pre_ReservationSalle)(OCEC_Pre_ChangementSalle))

using TypeOriginesCreationEtiquetteCours = TEnsemble<TypeOrigineCreationEtiquetteCours>;

// Every origin but the user's.
inline TypeOriginesCreationEtiquetteCours OriginesPredefiniesEtiquetteCours()
{
  TypeOriginesCreationEtiquetteCours r;
  for (const TypeOrigineCreationEtiquetteCours o : DescriptionDe<TypeOrigineCreationEtiquetteCours>::Liste)
    if (o != TypeOrigineCreationEtiquetteCours::OCEC_Utilisateur) r.Inclure(o);
  return r;
}

} // namespace kol

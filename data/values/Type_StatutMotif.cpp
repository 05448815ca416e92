#include "data/values/Type_StatutMotif.h"

namespace kol {

KOL_RS(Type_StatutMotif_RS_SMAucun, u"Aucun");
KOL_RS(Type_StatutMotif_RS_Administratif, u"Administratif");
KOL_RS(Type_StatutMotif_RS_Personnel, u"Personnel");
KOL_RS(Type_StatutMotif_RS_Accompagnateur, u"Accompagnateur");
KOL_RS(Type_StatutMotif_RS_Classe, u"Classe");

QString LibelleStatutMotif(TypeStatutMotif AStatut)
{
  static const TChaineRessource* const libelles[] = {&Type_StatutMotif_RS_SMAucun, &Type_StatutMotif_RS_Administratif,
                                                     &Type_StatutMotif_RS_Personnel,
                                                     &Type_StatutMotif_RS_Accompagnateur, &Type_StatutMotif_RS_Classe};
  const auto i = size_t(uint8_t(AStatut));
  return i < std::size(libelles) ? ChargerChaineRessource(*libelles[i]) : QString();
}

} // namespace kol

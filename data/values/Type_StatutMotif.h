#pragma once
// What a resource absence's motive means for each kind of resource (administrative, personal, accompanying a class,
// the class itself away), with its label.
#include "core/object/Ressources.h"
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_RS_DECLARER(Type_StatutMotif_RS_SMAucun);
KOL_RS_DECLARER(Type_StatutMotif_RS_Administratif);
KOL_RS_DECLARER(Type_StatutMotif_RS_Personnel);
KOL_RS_DECLARER(Type_StatutMotif_RS_Accompagnateur);
KOL_RS_DECLARER(Type_StatutMotif_RS_Classe);

KOL_ENUMERATION(TypeStatutMotif, uint8_t, (SMAucun)(Administratif)(Personnel)(Accompagnateur)(AbsEleve))

// The empty text for a value out of range.
QString LibelleStatutMotif(TypeStatutMotif AStatut);

} // namespace kol

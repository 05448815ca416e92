#pragma once
// Where a ReriRuz account stands with the service, and the label of each state.
#include "core/object/Ressources.h"
#include "core/serial/Description.h"
#include <QString>

namespace kol {

KOL_ENUMERATION(
    TypeEtatReriRuz, uint8_t,
    (ELE_DemandeCreation)(ELE_EchecCreation)(ELE_Normal)(ELE_DemandeModification)(ELE_EchecModification)(ELE_Fantome)(ELE_DemandeSuppression))

KOL_RS_DECLARER(Type_EtatReriRuz_RS_DemandeCreation);
KOL_RS_DECLARER(Type_EtatReriRuz_RS_EchecCreation);
KOL_RS_DECLARER(Type_EtatReriRuz_RS_Normal);

// The label of a state; the states from ELE_DemandeModification on have none (empty text), as has a value out of
// range.
QString LibelleEtatReriRuz(TypeEtatReriRuz AEtat);

} // namespace kol

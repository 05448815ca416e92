#pragma once
// How a pupil comes to follow a course's teaching, with the text each value shows.
#include "core/object/Ressources.h"
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_RS_DECLARER(Type_ModaliteDElection_RS_SansModalite);
KOL_RS_DECLARER(Type_ModaliteDElection_RS_Sans);
KOL_RS_DECLARER(Type_ModaliteDElection_RS_Obligatoire);
KOL_RS_DECLARER(Type_ModaliteDElection_RS_Facultative);
KOL_RS_DECLARER(Type_ModaliteDElection_RS_Normale);
KOL_RS_DECLARER(Type_ModaliteDElection_RS_Extra);

KOL_ENUMERATION(TypeModaliteDElection, uint8_t, (SansModalite)(Sans)(Obligatoire)(Facultative)(Normale)(Extra))

// The value's text; a value past the enumeration leaves ATexte as it was.
void LibelleModaliteDElection(TypeModaliteDElection AModalite, QString& ATexte);

} // namespace kol

#pragma once
// Why the automatic distribution found no teacher for a forecast teacher choice.
#include "core/serial/Description.h"

namespace kol {

KOL_ENUMERATION(TypeCauseEchecRepart, uint8_t, (ceInconnu)(cePasDeProfPourMatiere)(cePasDeProfPourNiveau)(cePasDeProfPourDiscipline)(ceProfAutoIncompatible)(ceProfsIncompatibles)(ceMemeProfPourCoursComplexe)(ceIncompatibiliteIndispProfs)(ceHSMaxProfAtteint)(ceMaxClasseAtteintPourNiveau))

} // namespace kol

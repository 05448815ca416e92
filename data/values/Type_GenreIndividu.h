#pragma once
// Which kind of person an article number designates (the one who put a visa on a workbook entry ...); the school
// base associates each kind but the administration with its table.
#include "core/serial/Description.h"

namespace kol {

KOL_ENUMERATION(TypeGenreIndividu, uint8_t,
                (tGI_Administratif)(tGI_Inspecteur)(tGI_Personnel)(tGI_Professeur)(tGI_ProfesseurHistorique))

} // namespace kol

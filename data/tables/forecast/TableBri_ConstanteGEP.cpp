#include "data/tables/forecast/TableBri_ConstanteGEP.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeConstanteGEP)

} // namespace kol

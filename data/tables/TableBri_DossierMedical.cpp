#include "data/tables/TableBri_DossierMedical.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeDossierMedical)

} // namespace kol

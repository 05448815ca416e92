#include "data/tables/forecast/TableBri_AvisOrientation.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(tablebri_avisorientation::TypeAvisOrientation)

TXiAvisOrientation_Base::TXiAvisOrientation_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
}

} // namespace kol

#include "data/tables/publishing/TableBri_LV1.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeLV1)

TXiLV1_Base::TXiLV1_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
}

} // namespace kol

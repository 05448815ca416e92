#include "data/tables/TableBri_NatureSupport.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeNatureSupport)

TXiNatureSupport_Base::TXiNatureSupport_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation();
}

} // namespace kol

#include "data/tables/forecast/TableBri_AlternanceGEP.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeAlternanceGEP)

TXiAlternanceGEP_Base::TXiAlternanceGEP_Base()
{
  TriCode = DeclarerIndex(true, {"Code"});
}

} // namespace kol

#include "data/tables/TableBri_MEFStat4GEP.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeMEFStat4GEP)

TXiMEFStat4GEP_Base::TXiMEFStat4GEP_Base()
{
  TriCode = DeclarerIndex(true, {"Code"});
}

bool TXiMEFStat4GEP::ChercherParCode(const QString& ACode, uint32_t& AMEFStat4) const
{
  TypeMEFStat4GEP clef;
  clef.Code = ACode;
  AMEFStat4 = TriCode->Chercher(clef, 1);
  return AMEFStat4 != 0;
}

} // namespace kol

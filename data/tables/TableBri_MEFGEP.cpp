#include "data/tables/TableBri_MEFGEP.h"
#include "data/tables/TableBri_MEFStat4GEP.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeMEFGEP)

TXiMEFGEP_Base::TXiMEFGEP_Base(TXiMEFStat4GEP* AMEFStat4) : FMEFStat4(AMEFStat4)
{
  TriCodes = DeclarerIndex(true, {"Code", "Code2"});
  TriMEFStat4 = DeclarerIndex(false, {"NumeroMEFStat4"});
}

void TXiMEFGEP_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroMEFStat4", FMEFStat4, true);
}

uint32_t TXiMEFGEP::NumeroParCodes(const QString& ACode, const QString& ACode2) const
{
  TypeMEFGEP clef;
  clef.Code = ACode;
  clef.Code2 = ACode2;
  return TriCodes->Chercher(clef);
}

std::vector<uint32_t> TXiMEFGEP::MEFDuMEFStat4(uint32_t AMEFStat4) const
{
  TypeMEFGEP clef;
  clef.NumeroMEFStat4 = AMEFStat4;
  return TriMEFStat4->ListeNumerosCle(clef, 1);
}

} // namespace kol

#include "data/tables/internships/TableBri_DatesSession.h"
#include "data/tables/internships/TableBri_SessionDeStage.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeDatesSession)

TXiDatesSession_Base::TXiDatesSession_Base(TXiSessionDeStage* ASessions) : FSessions(ASessions)
{
  TriSessionDebut = DeclarerIndex(false, {"NumeroSession", "DateDebut"});
}

void TXiDatesSession_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroSession", FSessions, false);
}

std::vector<uint32_t> TXiDatesSession::DatesDeLaSession(uint32_t ASession) const
{
  TypeDatesSession clef;
  clef.NumeroSession = ASession;
  return TriSessionDebut->ListeNumerosCle(&clef, 1);
}

} // namespace kol

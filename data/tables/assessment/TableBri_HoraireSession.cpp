#include "data/tables/assessment/TableBri_HoraireSession.h"
#include "data/tables/assessment/TableBri_SessionConseil.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeHoraireSession)

TXiHoraireSession_Base::TXiHoraireSession_Base(TXiSessionConseil* ASessions) : FSessions(ASessions)
{
  TriSessionPlacePosition = DeclarerIndex(true, {"NumeroSession", "PlaceDansJour", "PositionPlage"});
}

void TXiHoraireSession_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroSession", FSessions, false);
}

void TXiHoraireSession::InitialiserEnregistrementType(TypeHoraireSession& AEnregistrement)
{
  TXiHoraireSession_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.AffichageHeure = {true, true};
}

std::vector<uint32_t> TXiHoraireSession::HorairesDeLaSession(uint32_t ASession) const
{
  TypeHoraireSession clef;
  clef.NumeroSession = ASession;
  return TriSessionPlacePosition->ListeNumerosCle(clef, 1);
}

} // namespace kol

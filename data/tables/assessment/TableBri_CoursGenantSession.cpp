#include "data/tables/assessment/TableBri_CoursGenantSession.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/assessment/TableBri_SessionConseil.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeCoursGenantSession)

TXiCoursGenantSession_Base::TXiCoursGenantSession_Base(TXiCours* ACours, TXiSessionConseil* ASessions)
    : FCours(ACours), FSessions(ASessions)
{
  TriSessionCours = DeclarerIndex(true, {"NumeroSession", "NumeroCours"});
  TriCoursSession = DeclarerIndex(false, {"NumeroCours", "NumeroSession"});
  TriSessionPrioriteCours = DeclarerIndex(false, {"NumeroSession", "Priorite", "NumeroCours"});
}

void TXiCoursGenantSession_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCours", FCours, false);
  DeclarerReference("NumeroSession", FSessions, false);
}

uint32_t TXiCoursGenantSession_Base::NumeroCoursGenant(uint32_t ASession, uint32_t ACours) const
{
  TypeCoursGenantSession clef;
  clef.NumeroSession = ASession;
  clef.NumeroCours = ACours;
  return TriSessionCours->Chercher(clef, 2);
}

TypePrioriteCoursGenant TXiCoursGenantSession::PrioriteDuCoursGenant(uint32_t ACours, uint32_t ASession) const
{
  const TypeCoursGenantSession* c = EnregistrementType(NumeroCoursGenant(ASession, ACours));
  return c ? c->Priorite : TypePrioriteCoursGenant::pcgAnnule;
}

std::vector<uint32_t> TXiCoursGenantSession::SessionsGeneesParLeCours(uint32_t ACours) const
{
  TypeCoursGenantSession clef;
  clef.NumeroCours = ACours;
  return TriCoursSession->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiCoursGenantSession::CoursGenantsDeLaSession(uint32_t ASession) const
{
  TypeCoursGenantSession clef;
  clef.NumeroSession = ASession;
  return TriSessionPrioriteCours->ListeNumerosCle(clef, 1);
}

void TXiCoursGenantSession::CoursSusceptiblesDeGener(std::vector<uint32_t>& AListe) const
{
  AListe.clear();
  for (uint32_t n : FCours->ListeNumeros()) {
    const TypeCours* c = FCours->EnregistrementType(n);
    if (c->StatutCours != TypeStatutCours::ConseilDeClasse && c->Parente != TypeParenteCours::CoursPere)
      AListe.push_back(n);
  }
}

} // namespace kol

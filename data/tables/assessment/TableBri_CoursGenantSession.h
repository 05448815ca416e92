#pragma once
// Timetable courses that fall during a council session and may stand in the way of its councils.
#include "data/tables/TableBri.h"

namespace kol {

class TXiCours;
class TXiSessionConseil;

KOL_ENUMERATION(TypePrioriteCoursGenant, uint8_t, (pcgObligatoire)(pcgNonObligatoire)(pcgAnnule))

struct TypeCoursGenantSession {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t NumeroCours = 0;
  TypePrioriteCoursGenant Priorite = TypePrioriteCoursGenant::pcgObligatoire;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCoursGenantSession, (Ident)(NumeroSession)(NumeroCours)(Priorite))
KOL_TABLE_BRI_EXTERNE(TypeCoursGenantSession)

class TXiCoursGenantSession_Base : public TXiBri<TypeCoursGenantSession> {
  KOL_CLASSE(TXiCoursGenantSession_Base, TXiClientServeur_)
  TXiCoursGenantSession_Base(TXiCours* ACours, TXiSessionConseil* ASessions);
  void DeclarerReferencements() override;
  // 0 when the course is not recorded for the session.
  uint32_t NumeroCoursGenant(uint32_t ASession, uint32_t ACours) const;
  TIndexComparaison<TypeCoursGenantSession>* TriSessionCours;
  TIndexComparaison<TypeCoursGenantSession>* TriCoursSession;
  TIndexComparaison<TypeCoursGenantSession>* TriSessionPrioriteCours;

protected:
  TXiCours* FCours;
  TXiSessionConseil* FSessions;
};

class TXiCoursGenantSession : public TXiCoursGenantSession_Base {
  KOL_CLASSE(TXiCoursGenantSession, TXiCoursGenantSession_Base)
  using TXiCoursGenantSession_Base::TXiCoursGenantSession_Base;
  // pcgAnnule when the course is not recorded for the session.
  TypePrioriteCoursGenant PrioriteDuCoursGenant(uint32_t ACours, uint32_t ASession) const;
  // By session number.
  std::vector<uint32_t> SessionsGeneesParLeCours(uint32_t ACours) const;
  // Mandatory first, then by course number.
  std::vector<uint32_t> CoursGenantsDeLaSession(uint32_t ASession) const;
  // Every course that is neither a council nor a parent of child courses, ascending.
  void CoursSusceptiblesDeGener(std::vector<uint32_t>& AListe) const;
};

} // namespace kol

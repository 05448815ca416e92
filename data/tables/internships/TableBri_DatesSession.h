#pragma once
// The date ranges over which an internship session takes place.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiSessionDeStage;

struct TypeDatesSession {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
KOL_DECRIRE_ENREGISTREMENT(TypeDatesSession, (Ident)(NumeroSession)(DateDebut)(DateFin))
KOL_TABLE_BRI_EXTERNE(TypeDatesSession)

class TXiDatesSession_Base : public TXiBri<TypeDatesSession> {
  KOL_CLASSE(TXiDatesSession_Base, TXiClientServeur_)
  explicit TXiDatesSession_Base(TXiSessionDeStage* ASessions);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeDatesSession>* TriSessionDebut;

protected:
  TXiSessionDeStage* FSessions;
};

class TXiDatesSession : public TXiDatesSession_Base {
  KOL_CLASSE(TXiDatesSession, TXiDatesSession_Base)
  using TXiDatesSession_Base::TXiDatesSession_Base;
  // By first day, then article number.
  std::vector<uint32_t> DatesDeLaSession(uint32_t ASession) const;
};

} // namespace kol

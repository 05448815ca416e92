#pragma once
// The orientations: the streams a pupil may go to, each with its cycle.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_Cycle.h"

namespace kol {

struct TypeOrientation {
  uint32_t Ident = 0;
  QString Libelle;
  TypeCycle Cycle = TypeCycle::CycleIndetermine;
};
KOL_DECRIRE_ENREGISTREMENT(TypeOrientation, (Ident)(Libelle)(Cycle))
KOL_TABLE_BRI_EXTERNE(TypeOrientation)

class TXiOrientation_Base : public TXiBri<TypeOrientation> {
  KOL_CLASSE(TXiOrientation_Base, TXiClientServeur_)
  TXiOrientation_Base();
  TIndexComparaison<TypeOrientation>* TriLibelle;
};

class TXiOrientation : public TXiOrientation_Base {
  KOL_CLASSE(TXiOrientation, TXiOrientation_Base)
  using TXiOrientation_Base::TXiOrientation_Base;
  // 0 when none.
  uint32_t NumeroParLibelle(const QString& ALibelle);
  // Empty when ANumero is not live.
  QString LibelleOrientation(uint32_t ANumero) const;
};

} // namespace kol

#pragma once
// The employment situations of guardians, with the ministry's code.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeSituation {
  uint32_t Ident = 0;
  QString LibelleLong;
  QString LibelleCourt;
  QString CodeSconet;
};
KOL_DECRIRE_ENREGISTREMENT(TypeSituation, (Ident)(LibelleLong)(LibelleCourt)(CodeSconet))
KOL_TABLE_BRI_EXTERNE(TypeSituation)

class TXiSituation_Base : public TXiBri<TypeSituation> {
  KOL_CLASSE(TXiSituation_Base, TXiClientServeur_)
  TXiSituation_Base();
  TIndexComparaison<TypeSituation>* TriLibelleLong;
  TIndexComparaison<TypeSituation>* TriCodeSconet;
};

class TXiSituation : public TXiSituation_Base {
  KOL_CLASSE(TXiSituation, TXiSituation_Base)
  // 0 when none.
  uint32_t NumeroParLibelleLong(const QString& ALibelle);
};

} // namespace kol

#pragma once
// The kinship links between a pupil and a guardian, with the ministry's code.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeLienParente {
  uint32_t Ident = 0;
  QString LibelleLong;
  QString LibelleCourt;
  QString CodeSconet;
};
KOL_DECRIRE_ENREGISTREMENT(TypeLienParente, (Ident)(LibelleLong)(LibelleCourt)(CodeSconet))
KOL_TABLE_BRI_EXTERNE(TypeLienParente)

class TXiLienParente_Base : public TXiBri<TypeLienParente> {
  KOL_CLASSE(TXiLienParente_Base, TXiClientServeur_)
  TXiLienParente_Base();
  TIndexComparaison<TypeLienParente>* TriLibelleLong;
  TIndexComparaison<TypeLienParente>* TriCodeSconet;
};

class TXiLienParente : public TXiLienParente_Base {
  KOL_CLASSE(TXiLienParente, TXiLienParente_Base)
  // 0 when none.
  uint32_t NumeroParLibelleLong(const QString& ALibelle);
};

} // namespace kol

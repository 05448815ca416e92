#pragma once
// The first modern languages that pupils and establishments may be given.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeLV1 {
  uint32_t Ident = 0;
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeLV1, (Ident)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeLV1)

class TXiLV1_Base : public TXiBri<TypeLV1> {
  KOL_CLASSE(TXiLV1_Base, TXiClientServeur_)
  TXiLV1_Base();
  TIndexComparaison<TypeLV1>* TriLibelle;
};

class TXiLV1 : public TXiLV1_Base {
  KOL_CLASSE(TXiLV1, TXiLV1_Base)
  using TXiLV1_Base::TXiLV1_Base;
};

} // namespace kol

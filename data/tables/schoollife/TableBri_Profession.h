#pragma once
// The professions of guardians, with the ministry's code.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeProfession {
  uint32_t Ident = 0;
  QString LibelleLong;
  QString LibelleCourt;
  QString CodeSconet;
};
KOL_DECRIRE_ENREGISTREMENT(TypeProfession, (Ident)(LibelleLong)(LibelleCourt)(CodeSconet))
KOL_TABLE_BRI_EXTERNE(TypeProfession)

class TXiProfession_Base : public TXiBri<TypeProfession> {
  KOL_CLASSE(TXiProfession_Base, TXiClientServeur_)
  TXiProfession_Base();
  TIndexComparaison<TypeProfession>* TriLibelleLong;
  TIndexComparaison<TypeProfession>* TriCodeSconet;
};

class TXiProfession : public TXiProfession_Base {
  KOL_CLASSE(TXiProfession, TXiProfession_Base)
  // 0 when none.
  uint32_t NumeroParLibelleLong(const QString& ALibelle);
};

} // namespace kol

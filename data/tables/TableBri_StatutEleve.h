#pragma once
// The pupil statuses, with the ministry's code.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeStatutEleve {
  uint32_t Ident = 0;
  QString LibelleLong;
  QString LibelleCourt;
  QString CodeSconet;
};
KOL_DECRIRE_ENREGISTREMENT(TypeStatutEleve, (Ident)(LibelleLong)(LibelleCourt)(CodeSconet))
KOL_TABLE_BRI_EXTERNE(TypeStatutEleve)

class TXiStatutEleve_Base : public TXiBri<TypeStatutEleve> {
  KOL_CLASSE(TXiStatutEleve_Base, TXiClientServeur_)
  TXiStatutEleve_Base();
  TIndexComparaison<TypeStatutEleve>* TriLibelleLong;
  TIndexComparaison<TypeStatutEleve>* TriCodeSconet;
};

class TXiStatutEleve : public TXiStatutEleve_Base {
  KOL_CLASSE(TXiStatutEleve, TXiStatutEleve_Base)
  // Exact on the long label, as the index compares it; 0 when none.
  uint32_t NumeroParLibelle(const QString& ALibelle);
};

} // namespace kol

#pragma once
// Why pupils left, with the ministry's code.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeMotifDeSortie {
  uint32_t Ident = 0;
  QString LibelleLong;
  QString LibelleCourt;
  QString CodeSconet;
};
KOL_DECRIRE_ENREGISTREMENT(TypeMotifDeSortie, (Ident)(LibelleLong)(LibelleCourt)(CodeSconet))
KOL_TABLE_BRI_EXTERNE(TypeMotifDeSortie)

class TXiMotifDeSortie_Base : public TXiBri<TypeMotifDeSortie> {
  KOL_CLASSE(TXiMotifDeSortie_Base, TXiClientServeur_)
  TXiMotifDeSortie_Base();
  TIndexComparaison<TypeMotifDeSortie>* TriLibelleLong;
  TIndexComparaison<TypeMotifDeSortie>* TriCodeSconet;
};

class TXiMotifDeSortie : public TXiMotifDeSortie_Base {
  KOL_CLASSE(TXiMotifDeSortie, TXiMotifDeSortie_Base)
  // Exact on the long label, as the index compares it; 0 when none.
  uint32_t NumeroParLibelle(const QString& ALibelle);
};

} // namespace kol

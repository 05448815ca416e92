#pragma once
// Where pupils come from, with the ministry's code.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeProvenance {
  uint32_t Ident = 0;
  QString LibelleLong;
  QString LibelleCourt;
  QString CodeSconet;
};
KOL_DECRIRE_ENREGISTREMENT(TypeProvenance, (Ident)(LibelleLong)(LibelleCourt)(CodeSconet))
KOL_TABLE_BRI_EXTERNE(TypeProvenance)

class TXiProvenance_Base : public TXiBri<TypeProvenance> {
  KOL_CLASSE(TXiProvenance_Base, TXiClientServeur_)
  TXiProvenance_Base();
  TIndexComparaison<TypeProvenance>* TriLibelleLong;
  TIndexComparaison<TypeProvenance>* TriCodeSconet;
};

class TXiProvenance : public TXiProvenance_Base {
  KOL_CLASSE(TXiProvenance, TXiProvenance_Base)
  // Exact on the long label, as the index compares it; 0 when none.
  uint32_t NumeroParLibelle(const QString& ALibelle);
};

} // namespace kol

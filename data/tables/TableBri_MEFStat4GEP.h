#pragma once
// The statistical groupings of the MEF nomenclature (MEFSTAT4).
#include "data/tables/TableBri.h"

namespace kol {

struct TypeMEFStat4GEP {
  uint32_t Ident = 0;
  QString Code;
  bool IndemnitePP = false; // the grouping gives the principal teacher's allowance
};
KOL_DECRIRE_ENREGISTREMENT(TypeMEFStat4GEP, (Ident)(Code)(IndemnitePP))
KOL_TABLE_BRI_EXTERNE(TypeMEFStat4GEP)

class TXiMEFStat4GEP_Base : public TXiBri<TypeMEFStat4GEP> {
  KOL_CLASSE(TXiMEFStat4GEP_Base, TXiClientServeur_)
  TXiMEFStat4GEP_Base();
  TIndexComparaison<TypeMEFStat4GEP>* TriCode;
};

class TXiMEFStat4GEP : public TXiMEFStat4GEP_Base {
  KOL_CLASSE(TXiMEFStat4GEP, TXiMEFStat4GEP_Base)
  // False and 0 when no grouping has that code.
  bool ChercherParCode(const QString& ACode, uint32_t& AMEFStat4) const;
};

} // namespace kol

#pragma once
// The ministry's alternation codes, imported from its exchange.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeAlternanceGEP {
  uint32_t Ident = 0;
  QString Code;
  uint32_t Numerateur = 0;
  QString CodeOfficiel;
  QString LibelleCourt;
  QString LibelleLong;
};
KOL_DECRIRE_ENREGISTREMENT(TypeAlternanceGEP, (Ident)(Code)(Numerateur)(CodeOfficiel)(LibelleCourt)(LibelleLong))
KOL_TABLE_BRI_EXTERNE(TypeAlternanceGEP)

class TXiAlternanceGEP_Base : public TXiBri<TypeAlternanceGEP> {
  KOL_CLASSE(TXiAlternanceGEP_Base, TXiClientServeur_)
  TXiAlternanceGEP_Base();
  TIndexComparaison<TypeAlternanceGEP>* TriCode;
};

class TXiAlternanceGEP : public TXiAlternanceGEP_Base {
  KOL_CLASSE(TXiAlternanceGEP, TXiAlternanceGEP_Base)
};

} // namespace kol

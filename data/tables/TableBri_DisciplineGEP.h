#pragma once
// The ministry's disciplines, as its files name them.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeDisciplineGEP {
  uint32_t Ident = 0;
  QString Nom; // the discipline's code name
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeDisciplineGEP, (Ident)(Nom)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeDisciplineGEP)

class TXiDisciplineGEP_Base : public TXiBri<TypeDisciplineGEP> {
  KOL_CLASSE(TXiDisciplineGEP_Base, TXiClientServeur_)
  TXiDisciplineGEP_Base();
  TIndexComparaison<TypeDisciplineGEP>* TriNom;
};

class TXiDisciplineGEP : public TXiDisciplineGEP_Base {
  KOL_CLASSE(TXiDisciplineGEP, TXiDisciplineGEP_Base)
};

} // namespace kol

#pragma once
// The jobs that companies offer trainees to discover.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeMetier {
  uint32_t Ident = 0;
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeMetier, (Ident)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeMetier)

class TXiMetier_Base : public TXiBri<TypeMetier> {
  KOL_CLASSE(TXiMetier_Base, TXiClientServeur_)
  TXiMetier_Base();
  TIndexComparaison<TypeMetier>* TriLibelle;
};

class TXiMetier : public TXiMetier_Base {
  KOL_CLASSE(TXiMetier, TXiMetier_Base)
};

} // namespace kol

#pragma once
// The super-subjects: named groupings of teaching services on report cards.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeSurMatiere {
  uint32_t Ident = 0;
  QString Libelle; // unique
};
KOL_DECRIRE_ENREGISTREMENT(TypeSurMatiere, (Ident)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeSurMatiere)

class TXiSurMatiere_Base : public TXiBri<TypeSurMatiere> {
  KOL_CLASSE(TXiSurMatiere_Base, TXiClientServeur_)
  TXiSurMatiere_Base();
  TIndexComparaison<TypeSurMatiere>* TriLibelle;
};

class TXiSurMatiere : public TXiSurMatiere_Base {
  KOL_CLASSE(TXiSurMatiere, TXiSurMatiere_Base)
};

} // namespace kol

#pragma once
// The acts performed at the infirmary.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeActeMedical {
  uint32_t Ident = 0;
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeActeMedical, (Ident)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeActeMedical)

class TXiActeMedical : public TXiBri<TypeActeMedical> {
  KOL_CLASSE(TXiActeMedical, TXiClientServeur_)
  TXiActeMedical();
  TIndexComparaison<TypeActeMedical>* TriLibelle;
};

} // namespace kol

#pragma once
// The lists of possible answers that a news item's question offers.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeInternetEnumere {
  uint32_t Ident = 0;
  QString Nom;
  bool ChoixMultiple = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInternetEnumere, (Ident)(Nom)(ChoixMultiple))
KOL_TABLE_BRI_EXTERNE(TypeInternetEnumere)

class TXiInternetEnumere : public TXiBri<TypeInternetEnumere> {
  KOL_CLASSE(TXiInternetEnumere, TXiClientServeur_)
  TXiInternetEnumere();
  TIndexComparaison<TypeInternetEnumere>* TriNom;
};

} // namespace kol

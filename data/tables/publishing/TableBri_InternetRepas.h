#pragma once
// The meals of the published canteen menus, one per date.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeInternetRepas {
  uint32_t Ident = 0;
  TDateTime Date;
  QString Nom;
  bool Publie = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInternetRepas, (Ident)(Date)(Nom)(Publie))
KOL_TABLE_BRI_EXTERNE(TypeInternetRepas)

class TXiInternetRepas : public TXiBri<TypeInternetRepas> {
  KOL_CLASSE(TXiInternetRepas, TXiClientServeur_)
  TXiInternetRepas();
  TIndexComparaison<TypeInternetRepas>* TriDate;

  // The meal of that exact date value.
  uint32_t NumeroParDate(TDateTime ADate) const;
};

} // namespace kol

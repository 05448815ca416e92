#pragma once
// The rooms read from the ministry's staff-management import, before the timetable's rooms are made from them.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeSalleGEP {
  uint32_t Ident = 0;
  QString Nom; // as imported, unique
  bool Traite = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeSalleGEP, (Ident)(Nom)(Traite))
KOL_TABLE_BRI_EXTERNE(TypeSalleGEP)

class TXiSalleGEP : public TXiBri<TypeSalleGEP> {
  KOL_CLASSE(TXiSalleGEP, TXiClientServeur_)
  TXiSalleGEP();

  // 0 when none.
  uint32_t NumeroParNom(const QString& ANom);

  TIndexComparaison<TypeSalleGEP>* TriNom;
};

} // namespace kol

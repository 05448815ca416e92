#pragma once
// The insurance companies of pupils.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeCompagnieAssurance {
  uint32_t Ident = 0;
  QString Nom;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCompagnieAssurance, (Ident)(Nom))
KOL_TABLE_BRI_EXTERNE(TypeCompagnieAssurance)

class TXiCompagnieAssurance_Base : public TXiBri<TypeCompagnieAssurance> {
  KOL_CLASSE(TXiCompagnieAssurance_Base, TXiClientServeur_)
  TXiCompagnieAssurance_Base();
  TIndexComparaison<TypeCompagnieAssurance>* TriNom;
};

class TXiCompagnieAssurance : public TXiCompagnieAssurance_Base {
  KOL_CLASSE(TXiCompagnieAssurance, TXiCompagnieAssurance_Base)
};

} // namespace kol

#pragma once
// The functions a person can hold in a company (person in charge, supervisor).
#include "data/tables/TableBri.h"

namespace kol {

struct TypeFonctionEntreprise {
  uint32_t Ident = 0;
  QString Nom;
};
KOL_DECRIRE_ENREGISTREMENT(TypeFonctionEntreprise, (Ident)(Nom))
KOL_TABLE_BRI_EXTERNE(TypeFonctionEntreprise)

class TXiFonctionEntreprise_Base : public TXiBri<TypeFonctionEntreprise> {
  KOL_CLASSE(TXiFonctionEntreprise_Base, TXiClientServeur_)
  TXiFonctionEntreprise_Base();
  TIndexComparaison<TypeFonctionEntreprise>* TriNom;
};

class TXiFonctionEntreprise : public TXiFonctionEntreprise_Base {
  KOL_CLASSE(TXiFonctionEntreprise, TXiFonctionEntreprise_Base)
  // 0 when none.
  uint32_t NumeroParNom(const QString& ANom) const;
};

} // namespace kol

#pragma once
// The countries, with the nationality of their citizens.
#include "data/tables/TableBri.h"

namespace kol {

struct TypePays {
  uint32_t Ident = 0;
  QString Code; // of the ministry nomenclature
  QString Nom;
  QString Nationalite;
};
KOL_DECRIRE_ENREGISTREMENT(TypePays, (Ident)(Code)(Nom)(Nationalite))
KOL_TABLE_BRI_EXTERNE(TypePays)

class TXiPays_Base : public TXiBri<TypePays> {
  KOL_CLASSE(TXiPays_Base, TXiClientServeur_)
  TXiPays_Base();
  TIndexComparaison<TypePays>* TriNom;
  TIndexComparaison<TypePays>* TriCode;
  // Unique, the empty nationality included.
  TIndexComparaison<TypePays>* TriNationalite;
};

class TXiPays : public TXiPays_Base {
  KOL_CLASSE(TXiPays, TXiPays_Base)
  // 0 when none.
  uint32_t NumeroParNom(const QString& ANom) const;
  // Empty when the number is not live.
  QString NomDuPays(uint32_t APays) const;
};

} // namespace kol

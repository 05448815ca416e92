#pragma once
// The French departments, looked up by their code as the ministry files write it.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeDepartement {
  uint32_t Ident = 0;
  QString Code; // numeric codes on three characters ("075"), others as they are ("2A", "974")
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeDepartement, (Ident)(Code)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeDepartement)

class TXiDepartement_Base : public TXiBri<TypeDepartement> {
  KOL_CLASSE(TXiDepartement_Base, TXiClientServeur_)
  TXiDepartement_Base();
  TIndexComparaison<TypeDepartement>* TriCode;
};

class TXiDepartement : public TXiDepartement_Base {
  KOL_CLASSE(TXiDepartement, TXiDepartement_Base)
  // 0 when none.
  uint32_t NumeroParCode(const QString& ACode) const;
  // Empty when the number is not live.
  QString CodeDuDepartement(uint32_t ADepartement) const;
  // Trimmed, upper-cased, and a number of one or two digits led by zeros to three characters ("1" -> "001").
  static QString NormaliserCodeDepartement(const QString& ACode);
  uint32_t NumeroParCodeNormalise(const QString& ACode) const
  {
    return NumeroParCode(NormaliserCodeDepartement(ACode));
  }
};

} // namespace kol

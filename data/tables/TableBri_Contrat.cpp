#include "data/tables/TableBri_Contrat.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeContrat)

TXiContrat_Base::TXiContrat_Base()
{
  TriCode = DeclarerIndex(true, {"Code"});
}

uint32_t TXiContrat::NumeroParCode(const QString& ACode) const
{
  TypeContrat clef;
  clef.Code = ACode;
  return TriCode->Chercher(clef, 1);
}

} // namespace kol

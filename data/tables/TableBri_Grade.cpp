#include "data/tables/TableBri_Grade.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeGrade)

TXiGrade_Base::TXiGrade_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation();
}

uint32_t TXiGrade::NumeroParLibelle(const QString& ALibelle)
{
  TypeGrade clef;
  clef.Libelle = ALibelle;
  return TriLibelle->Chercher(clef);
}
} // namespace kol

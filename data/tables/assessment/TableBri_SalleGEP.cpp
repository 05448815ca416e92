#include "data/tables/assessment/TableBri_SalleGEP.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeSalleGEP)

TXiSalleGEP::TXiSalleGEP()
{
  TriNom = DeclarerIndex(true, {"Nom"});
}

uint32_t TXiSalleGEP::NumeroParNom(const QString& ANom)
{
  TypeSalleGEP clef;
  clef.Nom = ANom;
  return TriNom->Chercher(clef);
}

} // namespace kol

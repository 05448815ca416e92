#include "data/tables/TableBri_DisciplineGEP.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeDisciplineGEP)

TXiDisciplineGEP_Base::TXiDisciplineGEP_Base()
{
  TriNom = DeclarerIndex(true, {"Nom"});
}

} // namespace kol

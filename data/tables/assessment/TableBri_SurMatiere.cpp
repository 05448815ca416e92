#include "data/tables/assessment/TableBri_SurMatiere.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeSurMatiere)

TXiSurMatiere_Base::TXiSurMatiere_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
}

} // namespace kol

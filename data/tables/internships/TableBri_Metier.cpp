#include "data/tables/internships/TableBri_Metier.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeMetier)

TXiMetier_Base::TXiMetier_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
}

} // namespace kol

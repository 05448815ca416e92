#include "data/tables/care/TableBri_ActeMedical.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeActeMedical)

TXiActeMedical::TXiActeMedical()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
}

} // namespace kol

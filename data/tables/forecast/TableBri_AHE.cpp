#include "data/tables/forecast/TableBri_AHE.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeAHE)

TXiAHE_Base::TXiAHE_Base()
{
  TriCodeLibelle = DeclarerIndex(true, {"Code", "Libelle"});
  TriLibelleGenre = DeclarerIndex(false, {"Libelle", "Genre"});
}

} // namespace kol

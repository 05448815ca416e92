#include "data/tables/publishing/TableBri_InternetEnumere.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeInternetEnumere)

TXiInternetEnumere::TXiInternetEnumere()
{
  TriNom = DeclarerIndex(true, {"Nom"});
}

} // namespace kol

#include "data/tables/TableBri_CompagnieAssurance.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeCompagnieAssurance)

TXiCompagnieAssurance_Base::TXiCompagnieAssurance_Base()
{
  TriNom = DeclarerIndex(true, {"Nom"});
}

} // namespace kol

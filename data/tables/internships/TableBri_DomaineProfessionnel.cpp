#include "data/tables/internships/TableBri_DomaineProfessionnel.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeDomaineProfessionnel)

TXiDomaineProfessionnel_Base::TXiDomaineProfessionnel_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
}

} // namespace kol

#include "data/tables/TableBri_Statut.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeStatut)

TXiStatut_Base::TXiStatut_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation();
  TriOrigineLibelle = DeclarerIndex(false, {"!OrigineCreation", "Libelle"});
  TriOrigineStatut = DeclarerIndex(false, {"!OrigineCreation", "Statut"});
}

uint32_t TXiStatut::StatutPredefini(TypeOrigineCreationStatutProfesseur AOrigine) const
{
  using enum TypeOrigineCreationStatutProfesseur;
  return AOrigine == OCST_Pre_Provisoire || AOrigine == OCST_Pre_Definitif ? ArticleDOrigine(AOrigine) : 0;
}

} // namespace kol

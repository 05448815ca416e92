#include "data/tables/TableBri_ModaliteService.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeModaliteService)

TXiModaliteService_Base::TXiModaliteService_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation();
}

uint32_t TXiModaliteService::NumeroParLibelle(const QString& ALibelle)
{
  TypeModaliteService clef;
  clef.Libelle = ALibelle;
  return TriLibelle->Chercher(clef);
}
} // namespace kol

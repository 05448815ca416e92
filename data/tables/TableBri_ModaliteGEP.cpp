#include "data/tables/TableBri_ModaliteGEP.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeModaliteGEP)

TXiModaliteGEP_Base::TXiModaliteGEP_Base()
{
  TriCode = DeclarerIndex(true, {"Code"});
}

uint32_t TXiModaliteGEP::ModaliteGEPDeCode(const QString& ACode, TypeModaliteGEP& AEnregistrement)
{
  TypeModaliteGEP clef;
  clef.Code = ACode;
  const uint32_t numero = TriCode->Chercher(clef);
  if (numero) LireArticle(numero, AEnregistrement);
  return numero;
}

} // namespace kol

#include "data/tables/TableBri_ModaliteAffectation.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeModaliteAffectation)

TXiModaliteAffectation_Base::TXiModaliteAffectation_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation();
}

uint32_t TXiModaliteAffectation::NumeroParLibelle(const QString& ALibelle)
{
  TypeModaliteAffectation clef;
  clef.Libelle = ALibelle;
  return TriLibelle->Chercher(clef);
}
} // namespace kol

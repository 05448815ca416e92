#include "data/tables/TableBri_Provenance.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeProvenance)

TXiProvenance_Base::TXiProvenance_Base()
{
  TriLibelleLong = DeclarerIndex(true, {"LibelleLong"});
  TriCodeSconet = DeclarerIndex(false, {"CodeSconet"});
}

uint32_t TXiProvenance::NumeroParLibelle(const QString& ALibelle)
{
  TypeProvenance clef;
  clef.LibelleLong = ALibelle;
  return TriLibelleLong->Chercher(clef, 1);
}

} // namespace kol

#include "data/tables/schoollife/TableBri_LienParente.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeLienParente)

TXiLienParente_Base::TXiLienParente_Base()
{
  TriLibelleLong = DeclarerIndex(true, {"LibelleLong"});
  TriCodeSconet = DeclarerIndex(false, {"CodeSconet"});
}

uint32_t TXiLienParente::NumeroParLibelleLong(const QString& ALibelle)
{
  TypeLienParente clef;
  clef.LibelleLong = ALibelle;
  return TriLibelleLong->Chercher(clef);
}

} // namespace kol

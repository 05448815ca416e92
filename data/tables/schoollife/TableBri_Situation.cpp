#include "data/tables/schoollife/TableBri_Situation.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeSituation)

TXiSituation_Base::TXiSituation_Base()
{
  TriLibelleLong = DeclarerIndex(true, {"LibelleLong"});
  TriCodeSconet = DeclarerIndex(false, {"CodeSconet"});
}

uint32_t TXiSituation::NumeroParLibelleLong(const QString& ALibelle)
{
  TypeSituation clef;
  clef.LibelleLong = ALibelle;
  return TriLibelleLong->Chercher(clef);
}

} // namespace kol

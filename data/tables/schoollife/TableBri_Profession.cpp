#include "data/tables/schoollife/TableBri_Profession.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeProfession)

TXiProfession_Base::TXiProfession_Base()
{
  TriLibelleLong = DeclarerIndex(true, {"LibelleLong"});
  TriCodeSconet = DeclarerIndex(false, {"CodeSconet"});
}

uint32_t TXiProfession::NumeroParLibelleLong(const QString& ALibelle)
{
  TypeProfession clef;
  clef.LibelleLong = ALibelle;
  return TriLibelleLong->Chercher(clef);
}

} // namespace kol

#include "data/tables/TableBri_StatutEleve.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeStatutEleve)

TXiStatutEleve_Base::TXiStatutEleve_Base()
{
  TriLibelleLong = DeclarerIndex(true, {"LibelleLong"});
  TriCodeSconet = DeclarerIndex(false, {"CodeSconet"});
}

uint32_t TXiStatutEleve::NumeroParLibelle(const QString& ALibelle)
{
  TypeStatutEleve clef;
  clef.LibelleLong = ALibelle;
  return TriLibelleLong->Chercher(clef, 1);
}

} // namespace kol

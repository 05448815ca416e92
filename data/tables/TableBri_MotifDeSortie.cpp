#include "data/tables/TableBri_MotifDeSortie.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeMotifDeSortie)

TXiMotifDeSortie_Base::TXiMotifDeSortie_Base()
{
  TriLibelleLong = DeclarerIndex(true, {"LibelleLong"});
  TriCodeSconet = DeclarerIndex(false, {"CodeSconet"});
}

uint32_t TXiMotifDeSortie::NumeroParLibelle(const QString& ALibelle)
{
  TypeMotifDeSortie clef;
  clef.LibelleLong = ALibelle;
  return TriLibelleLong->Chercher(clef, 1);
}

} // namespace kol

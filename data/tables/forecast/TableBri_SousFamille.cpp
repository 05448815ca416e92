#include "data/tables/forecast/TableBri_SousFamille.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/forecast/TableBri_Famille.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeSousFamille)

TXiSousFamille_Base::TXiSousFamille_Base(TXiFamille* AFamilles) : FFamilles(AFamilles)
{
  TriFamilleNom = DeclarerIndex(true, {"NumeroFamille", "Nom"});
}

void TXiSousFamille_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroFamille", FFamilles, false);
}

std::vector<uint32_t> TXiSousFamille::SousFamillesDeLaFamille(uint32_t ANumeroFamille)
{
  return ListeNumerosChamp(TriFamilleNom, &TypeSousFamille::NumeroFamille, ANumeroFamille);
}

uint32_t TXiSousFamille::FamilleDeLaSousFamille(uint32_t ANumero) const
{
  const TypeSousFamille* s = EnregistrementType(ANumero);
  return s ? s->NumeroFamille : 0;
}

} // namespace kol

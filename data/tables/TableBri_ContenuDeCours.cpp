#include "data/tables/TableBri_ContenuDeCours.h"
#include "data/tables/TableBri_CategorieCahierDeTexte.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeContenuDeCours)

TXiContenuDeCours::TXiContenuDeCours(TXiCategorieCahierDeTexte* ACategories) : FCategories(ACategories)
{
  TriCategorie = DeclarerIndex(false, {"NumeroCategorie"});
}

void TXiContenuDeCours::DeclarerReferencements()
{
  DeclarerReference("NumeroCategorie", FCategories, true);
}

void TXiContenuDeCours::ContenusDeLaCategorie(uint32_t ACategorie, std::vector<uint32_t>& ANumeros)
{
  TypeContenuDeCours clef;
  clef.NumeroCategorie = ACategorie;
  ANumeros = TriCategorie->ListeNumerosCle(clef, 1);
}

uint32_t TXiContenuDeCours::CategorieDuContenu(uint32_t ANumero) const
{
  const TypeContenuDeCours* c = EnregistrementType(ANumero);
  return c ? c->NumeroCategorie : 0;
}

} // namespace kol

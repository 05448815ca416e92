#include "data/tables/TableBri_Zone.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeZone)

TXiZone_Base::TXiZone_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  TriOrdre = DeclarerIndex(false, {"Ordre", "Libelle"});
  DeclarerOrigineCreation();
}

void TXiZone::InitialiserEnregistrementType(TypeZone& AEnregistrement)
{
  TXiZone_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.OrigineCreation = TypeOrigineCreationZone::OCZ_Utilisateur;
}

bool TXiZone::ArticleSupprimable(uint32_t ANumero)
{
  return NumeroValide(ANumero) && !EstArticleIntegre(ANumero);
}

} // namespace kol

#include "data/tables/publishing/TableBri_InternetRelationRepasAliment.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/publishing/TableBri_InternetAliment.h"
#include "data/tables/publishing/TableBri_InternetRepas.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeInternetRelationRepasAliment)

TXiInternetRelationRepasAliment_Base::TXiInternetRelationRepasAliment_Base(TXiInternetAliment* AAliments,
                                                                           TXiInternetRepas* ARepas)
    : FAliments(AAliments), FRepas(ARepas)
{
  TriRepasAliment = DeclarerIndex(true, {"NumeroInternetRepas", "NumeroInternetAliment"});
  TriAlimentRepas = DeclarerIndex(false, {"NumeroInternetAliment", "NumeroInternetRepas"});
}

void TXiInternetRelationRepasAliment_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroInternetAliment", FAliments, false);
  DeclarerReference("NumeroInternetRepas", FRepas, false);
}

uint32_t TXiInternetRelationRepasAliment::NumeroRelation(uint32_t ANumeroRepas, uint32_t ANumeroAliment) const
{
  TypeInternetRelationRepasAliment clef;
  clef.NumeroInternetRepas = ANumeroRepas;
  clef.NumeroInternetAliment = ANumeroAliment;
  return TriRepasAliment->Chercher(clef);
}

std::vector<uint32_t> TXiInternetRelationRepasAliment::RelationsDeLAliment(uint32_t ANumeroAliment) const
{
  return ListeNumerosChamp(TriAlimentRepas, &TypeInternetRelationRepasAliment::NumeroInternetAliment, ANumeroAliment);
}

std::vector<uint32_t> TXiInternetRelationRepasAliment::RelationsDuRepas(uint32_t ANumeroRepas) const
{
  return ListeNumerosChamp(TriRepasAliment, &TypeInternetRelationRepasAliment::NumeroInternetRepas, ANumeroRepas);
}

} // namespace kol

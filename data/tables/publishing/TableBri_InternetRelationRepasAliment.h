#pragma once
// Which food items a published meal serves: each item at most once per meal.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiInternetAliment;
class TXiInternetRepas;

struct TypeInternetRelationRepasAliment {
  uint32_t Ident = 0;
  uint32_t NumeroInternetRepas = 0;
  uint32_t NumeroInternetAliment = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInternetRelationRepasAliment, (Ident)(NumeroInternetRepas)(NumeroInternetAliment))
KOL_TABLE_BRI_EXTERNE(TypeInternetRelationRepasAliment)

class TXiInternetRelationRepasAliment_Base : public TXiBri<TypeInternetRelationRepasAliment> {
  KOL_CLASSE(TXiInternetRelationRepasAliment_Base, TXiClientServeur_)
  TXiInternetRelationRepasAliment_Base(TXiInternetAliment* AAliments, TXiInternetRepas* ARepas);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeInternetRelationRepasAliment>* TriRepasAliment;
  TIndexComparaison<TypeInternetRelationRepasAliment>* TriAlimentRepas;

protected:
  TXiInternetAliment* FAliments;
  TXiInternetRepas* FRepas;
};

class TXiInternetRelationRepasAliment : public TXiInternetRelationRepasAliment_Base {
  KOL_CLASSE(TXiInternetRelationRepasAliment, TXiInternetRelationRepasAliment_Base)
  using TXiInternetRelationRepasAliment_Base::TXiInternetRelationRepasAliment_Base;

  uint32_t NumeroRelation(uint32_t ANumeroRepas, uint32_t ANumeroAliment) const;
  std::vector<uint32_t> RelationsDeLAliment(uint32_t ANumeroAliment) const;
  // In food-item order.
  std::vector<uint32_t> RelationsDuRepas(uint32_t ANumeroRepas) const;
};

} // namespace kol

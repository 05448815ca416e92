#pragma once
// The pupils of a service for a marking period, each with their bonus there.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiEleve;
class TXiRelationPeriodeNotationService;

struct TypeRelationEleveService {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroRelationPeriodeNotationService = 0;
  uint16_t Bonus = 0; // 0: no bonus
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationEleveService, (Ident)(NumeroEleve)(NumeroRelationPeriodeNotationService)(Bonus))
KOL_TABLE_BRI_EXTERNE(TypeRelationEleveService)

class TXiRelationEleveService_Base : public TXiBri<TypeRelationEleveService> {
  KOL_CLASSE(TXiRelationEleveService_Base, TXiClientServeur_)
  TXiRelationEleveService_Base(TXiEleve* AEleves, TXiRelationPeriodeNotationService* ARelationsService);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeRelationEleveService>* TriEleveRelationService;
  TIndexComparaison<TypeRelationEleveService>* TriRelationServiceEleve;

private:
  TXiEleve* FEleves;
  TXiRelationPeriodeNotationService* FRelationsService;
};

class TXiRelationEleveService : public TXiRelationEleveService_Base {
  KOL_CLASSE(TXiRelationEleveService, TXiRelationEleveService_Base)
  using TXiRelationEleveService_Base::TXiRelationEleveService_Base;
  std::vector<uint32_t> RelationsDeLEleve(uint32_t AEleve) const;
  // By pupil number.
  std::vector<uint32_t> RelationsDeLaRelationService(uint32_t ARelationService) const;
};

} // namespace kol

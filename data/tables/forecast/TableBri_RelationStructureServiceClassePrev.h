#pragma once
// The forecast services of a class structure.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreDureePrev.h"
#include <vector>

namespace kol {

class TXiServicePrevisionnel;
class TXiStructureClassePrev;

struct TypeRelationStructureServiceClassePrev {
  uint32_t Ident = 0;
  uint32_t NumeroStructure = 0;
  uint32_t NumeroService = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationStructureServiceClassePrev, (Ident)(NumeroStructure)(NumeroService))
KOL_TABLE_BRI_EXTERNE(TypeRelationStructureServiceClassePrev)

class TXiRelationStructureServiceClassePrev_Base : public TXiBri<TypeRelationStructureServiceClassePrev> {
  KOL_CLASSE(TXiRelationStructureServiceClassePrev_Base, TXiClientServeur_)
  TXiRelationStructureServiceClassePrev_Base(TXiServicePrevisionnel* AServices, TXiStructureClassePrev* AStructures);
  void DeclarerReferencements() override;
  std::vector<uint32_t> ServicesDeLaStructure(uint32_t AStructure) const;
  std::vector<uint32_t> StructuresDuService(uint32_t AService) const;
  // The service's live class structures of that discipline.
  std::vector<uint32_t> StructuresDuServiceDeLaDiscipline(uint32_t AService, uint32_t ADiscipline) const;
  // The last of the service's live class structures of that kind; 0 when none.
  uint32_t StructureDuServiceParGenre(uint32_t AService, TypeGenreDureePrev AGenre) const;
  TIndexComparaison<TypeRelationStructureServiceClassePrev>* TriStructureService;
  TIndexComparaison<TypeRelationStructureServiceClassePrev>* TriServiceStructure;

protected:
  TXiServicePrevisionnel* FServices;
  TXiStructureClassePrev* FStructures;
};

class TXiRelationStructureServiceClassePrev : public TXiRelationStructureServiceClassePrev_Base {
  KOL_CLASSE(TXiRelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev_Base)
  using TXiRelationStructureServiceClassePrev_Base::TXiRelationStructureServiceClassePrev_Base;
  // 0 when absent.
  uint32_t NumeroRelation(uint32_t AStructure, uint32_t AService) const;
  std::vector<uint32_t> RelationsDeLaStructure(uint32_t AStructure) const;
};

} // namespace kol

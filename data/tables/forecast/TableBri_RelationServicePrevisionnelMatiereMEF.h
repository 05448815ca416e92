#pragma once
// Which subject-scheme relations a forecast service covers, and whether a service matches a relation.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiRelationMatiereMEF;
class TXiServicePrevisionnel;
class TypeEnsembleCardinal;

struct TypeRelationServicePrevisionnelMatiereMEF {
  uint32_t Ident = 0;
  uint32_t NumeroServicePrev = 0;
  uint32_t NumeroRelationMatiereMEF = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationServicePrevisionnelMatiereMEF,
                           (Ident)(NumeroServicePrev)(NumeroRelationMatiereMEF))
KOL_TABLE_BRI_EXTERNE(TypeRelationServicePrevisionnelMatiereMEF)

class TXiRelationServicePrevisionnelMatiereMEF_Base : public TXiBri<TypeRelationServicePrevisionnelMatiereMEF> {
  KOL_CLASSE(TXiRelationServicePrevisionnelMatiereMEF_Base, TXiClientServeur_)
  TXiRelationServicePrevisionnelMatiereMEF_Base(TXiRelationMatiereMEF* ARelationsMatiereMEF,
                                                TXiServicePrevisionnel* AServices);
  void DeclarerReferencements() override;

  std::vector<uint32_t> RelationsDuService(uint32_t AService) const;
  std::vector<uint32_t> RelationsMatiereMEFDuService(uint32_t AService) const;
  std::vector<uint32_t> ServicesDeLaRelation(uint32_t ARelationMatiereMEF) const;
  TypeEnsembleCardinal MEFDuService(uint32_t AService) const;
  // Both exist and the service's three durations are the school's durations of the relation.
  bool MemesDurees(uint32_t ARelationMatiereMEF, uint32_t AService) const;
  // The services linked to the relation that conform to it.
  std::vector<uint32_t> ServicesConformes(uint32_t ARelationMatiereMEF) const;
  bool EstServiceRacine(uint32_t AService) const;
  // Both exist, the service is a root with the relation's subject, modality, weighting, discipline and durations.
  bool ServiceCorrespondALaRelation(uint32_t AService, uint32_t ARelationMatiereMEF) const;
  // Both exist, the service is a father, not a grouping, with the relation's subject, discipline, weighting and
  // durations.
  bool ServiceConformeALaRelation(uint32_t AService, uint32_t ARelationMatiereMEF) const;

  TIndexComparaison<TypeRelationServicePrevisionnelMatiereMEF>* TriServiceRelation;
  TIndexComparaison<TypeRelationServicePrevisionnelMatiereMEF>* TriRelationService;

protected:
  TXiRelationMatiereMEF* FRelationsMatiereMEF;
  TXiServicePrevisionnel* FServices;
};

class TXiRelationServicePrevisionnelMatiereMEF : public TXiRelationServicePrevisionnelMatiereMEF_Base {
  KOL_CLASSE(TXiRelationServicePrevisionnelMatiereMEF, TXiRelationServicePrevisionnelMatiereMEF_Base)
  using TXiRelationServicePrevisionnelMatiereMEF_Base::TXiRelationServicePrevisionnelMatiereMEF_Base;
  // 0 when absent.
  uint32_t NumeroRelation(uint32_t AService, uint32_t ARelationMatiereMEF) const;
  // The service of the class that should carry the relation: the first matching root already linked to the
  // relation's mother, else the first whose schemes lack the relation's; 0 when none.
  uint32_t ServicePourLaRelation(uint32_t AClassePrev, uint32_t ARelationMatiereMEF) const;
};

} // namespace kol

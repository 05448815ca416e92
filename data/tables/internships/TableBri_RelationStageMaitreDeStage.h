#pragma once
// The supervisors who follow an internship, each once, with a rank among them and an appreciation.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiMaitreDeStage;
class TXiStage_Base;

struct TypeRelationStageMaitreDeStage {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroMaitreDeStage = 0;
  QString Appreciation;
  int32_t OrdreHierarchique = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationStageMaitreDeStage,
                           (Ident)(NumeroStage)(NumeroMaitreDeStage)(Appreciation)(OrdreHierarchique))
KOL_TABLE_BRI_EXTERNE(TypeRelationStageMaitreDeStage)

class TXiRelationStageMaitreDeStage_Base : public TXiBri<TypeRelationStageMaitreDeStage> {
  KOL_CLASSE(TXiRelationStageMaitreDeStage_Base, TXiClientServeur_)
  TXiRelationStageMaitreDeStage_Base(TXiMaitreDeStage* AMaitres, TXiStage_Base* AStages);
  void DeclarerReferencements() override;
  // 0 when none.
  uint32_t NumeroRelation(uint32_t AStage, uint32_t AMaitre) const;
  // By rank, then article number.
  std::vector<uint32_t> RelationsDuStage(uint32_t AStage) const;
  // The supervisors, by supervisor number.
  std::vector<uint32_t> MaitresDuStage(uint32_t AStage) const;

  TIndexComparaison<TypeRelationStageMaitreDeStage>* TriStageMaitre;
  TIndexComparaison<TypeRelationStageMaitreDeStage>* TriMaitreStage;
  TIndexComparaison<TypeRelationStageMaitreDeStage>* TriStageOrdre;

protected:
  TXiMaitreDeStage* FMaitres;
  TXiStage_Base* FStages;
};

class TXiRelationStageMaitreDeStage : public TXiRelationStageMaitreDeStage_Base {
  KOL_CLASSE(TXiRelationStageMaitreDeStage, TXiRelationStageMaitreDeStage_Base)
  using TXiRelationStageMaitreDeStage_Base::TXiRelationStageMaitreDeStage_Base;
  // By internship number.
  std::vector<uint32_t> RelationsDuMaitre(uint32_t AMaitre) const;
  std::vector<uint32_t> StagesDuMaitre(uint32_t AMaitre) const;
  // The supervisors, by rank.
  std::vector<uint32_t> MaitresDuStageParOrdre(uint32_t AStage) const;
};

} // namespace kol

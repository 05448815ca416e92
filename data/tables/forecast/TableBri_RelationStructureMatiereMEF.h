#pragma once
// The subject-scheme relations a forecast structure comes from.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiRelationMatiereMEF;
class TXiStructurePRV;

struct TypeRelationStructureMatiereMEF {
  uint32_t Ident = 0;
  uint32_t NumeroStructure = 0;
  uint32_t NumeroRelationMatiereMEF = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationStructureMatiereMEF, (Ident)(NumeroStructure)(NumeroRelationMatiereMEF))
KOL_TABLE_BRI_EXTERNE(TypeRelationStructureMatiereMEF)

class TXiRelationStructureMatiereMEF_Base : public TXiBri<TypeRelationStructureMatiereMEF> {
  KOL_CLASSE(TXiRelationStructureMatiereMEF_Base, TXiClientServeur_)
  TXiRelationStructureMatiereMEF_Base(TXiRelationMatiereMEF* ARelationsMatiereMEF, TXiStructurePRV* AStructures);
  void DeclarerReferencements() override;
  std::vector<uint32_t> RelationsDeLaStructure(uint32_t AStructure) const;
  std::vector<uint32_t> RelationsDeLaRelationMatiereMEF(uint32_t ARelationMatiereMEF) const;
  std::vector<uint32_t> RelationsMatiereMEFDeLaStructure(uint32_t AStructure) const;
  // The discipline of each subject-scheme relation of the structure (0 for one that is missing).
  std::vector<uint32_t> DisciplinesDeLaStructure(uint32_t AStructure) const;
  TIndexComparaison<TypeRelationStructureMatiereMEF>* TriStructureRelation;
  TIndexComparaison<TypeRelationStructureMatiereMEF>* TriRelationStructure;

protected:
  TXiRelationMatiereMEF* FRelationsMatiereMEF;
  TXiStructurePRV* FStructures;
};

class TXiRelationStructureMatiereMEF : public TXiRelationStructureMatiereMEF_Base {
  KOL_CLASSE(TXiRelationStructureMatiereMEF, TXiRelationStructureMatiereMEF_Base)
  using TXiRelationStructureMatiereMEF_Base::TXiRelationStructureMatiereMEF_Base;
  // 0 when absent.
  uint32_t NumeroRelation(uint32_t AStructure, uint32_t ARelationMatiereMEF) const;
  // One scheme per link, repetitions kept; EExceptionArticleInexistant when a linked relation is missing.
  std::vector<uint32_t> MEFDeLaStructure(uint32_t AStructure) const;
  bool AUnSeulMEF(uint32_t AStructure) const { return MEFDeLaStructure(AStructure).size() == 1; }
};

} // namespace kol

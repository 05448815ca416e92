#include "data/tables/internships/TableBri_RelationStageMaitreDeStage.h"
#include "data/tables/internships/TableBri_MaitreDeStage.h"
#include "data/tables/internships/TableBri_Stage.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationStageMaitreDeStage)

TXiRelationStageMaitreDeStage_Base::TXiRelationStageMaitreDeStage_Base(TXiMaitreDeStage* AMaitres,
                                                                       TXiStage_Base* AStages)
    : FMaitres(AMaitres), FStages(AStages)
{
  TriStageMaitre = DeclarerIndex(true, {"NumeroStage", "NumeroMaitreDeStage"});
  TriMaitreStage = DeclarerIndex(false, {"NumeroMaitreDeStage", "NumeroStage"});
  TriStageOrdre = DeclarerIndex(false, {"NumeroStage", "OrdreHierarchique"});
}

void TXiRelationStageMaitreDeStage_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroMaitreDeStage", FMaitres, false);
  DeclarerReference("NumeroStage", FStages, false);
}

uint32_t TXiRelationStageMaitreDeStage_Base::NumeroRelation(uint32_t AStage, uint32_t AMaitre) const
{
  TypeRelationStageMaitreDeStage clef;
  clef.NumeroStage = AStage;
  clef.NumeroMaitreDeStage = AMaitre;
  return TriStageMaitre->Chercher(&clef, 2);
}

std::vector<uint32_t> TXiRelationStageMaitreDeStage_Base::RelationsDuStage(uint32_t AStage) const
{
  TypeRelationStageMaitreDeStage clef;
  clef.NumeroStage = AStage;
  return TriStageOrdre->ListeNumerosCle(&clef, 1);
}

std::vector<uint32_t> TXiRelationStageMaitreDeStage_Base::MaitresDuStage(uint32_t AStage) const
{
  TypeRelationStageMaitreDeStage clef;
  clef.NumeroStage = AStage;
  std::vector<uint32_t> r = TriStageMaitre->ListeNumerosCle(&clef, 1);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroMaitreDeStage;
  return r;
}

std::vector<uint32_t> TXiRelationStageMaitreDeStage::RelationsDuMaitre(uint32_t AMaitre) const
{
  TypeRelationStageMaitreDeStage clef;
  clef.NumeroMaitreDeStage = AMaitre;
  return TriMaitreStage->ListeNumerosCle(&clef, 1);
}

std::vector<uint32_t> TXiRelationStageMaitreDeStage::StagesDuMaitre(uint32_t AMaitre) const
{
  std::vector<uint32_t> r = RelationsDuMaitre(AMaitre);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroStage;
  return r;
}

std::vector<uint32_t> TXiRelationStageMaitreDeStage::MaitresDuStageParOrdre(uint32_t AStage) const
{
  std::vector<uint32_t> r = RelationsDuStage(AStage);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroMaitreDeStage;
  return r;
}

} // namespace kol

#include "data/tables/forecast/TableBri_RelationStructureMatiereMEF.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/forecast/TableBri_RelationMatiereMEF.h"
#include "data/tables/forecast/TableBri_StructurePRV.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationStructureMatiereMEF)

TXiRelationStructureMatiereMEF_Base::TXiRelationStructureMatiereMEF_Base(TXiRelationMatiereMEF* ARelationsMatiereMEF,
                                                                         TXiStructurePRV* AStructures)
    : FRelationsMatiereMEF(ARelationsMatiereMEF), FStructures(AStructures)
{
  TriStructureRelation = DeclarerIndex(true, {"NumeroStructure", "NumeroRelationMatiereMEF"});
  TriRelationStructure = DeclarerIndex(false, {"NumeroRelationMatiereMEF", "NumeroStructure"});
}

void TXiRelationStructureMatiereMEF_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroRelationMatiereMEF", FRelationsMatiereMEF, false);
  DeclarerReference("NumeroStructure", FStructures, false);
}

std::vector<uint32_t> TXiRelationStructureMatiereMEF_Base::RelationsDeLaStructure(uint32_t AStructure) const
{
  return ListeNumerosChamp(TriStructureRelation, &TypeRelationStructureMatiereMEF::NumeroStructure, AStructure);
}

std::vector<uint32_t>
TXiRelationStructureMatiereMEF_Base::RelationsDeLaRelationMatiereMEF(uint32_t ARelationMatiereMEF) const
{
  return ListeNumerosChamp(TriRelationStructure, &TypeRelationStructureMatiereMEF::NumeroRelationMatiereMEF,
                           ARelationMatiereMEF);
}

std::vector<uint32_t> TXiRelationStructureMatiereMEF_Base::RelationsMatiereMEFDeLaStructure(uint32_t AStructure) const
{
  std::vector<uint32_t> r = RelationsDeLaStructure(AStructure);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroRelationMatiereMEF;
  return r;
}

std::vector<uint32_t> TXiRelationStructureMatiereMEF_Base::DisciplinesDeLaStructure(uint32_t AStructure) const
{
  std::vector<uint32_t> r = RelationsMatiereMEFDeLaStructure(AStructure);
  for (uint32_t& n : r) {
    const TypeRelationMatiereMEF* rel = FRelationsMatiereMEF->EnregistrementType(n);
    n = rel ? rel->NumeroDiscipline : 0;
  }
  return r;
}

uint32_t TXiRelationStructureMatiereMEF::NumeroRelation(uint32_t AStructure, uint32_t ARelationMatiereMEF) const
{
  TypeRelationStructureMatiereMEF clef;
  clef.NumeroStructure = AStructure;
  clef.NumeroRelationMatiereMEF = ARelationMatiereMEF;
  return TriStructureRelation->Chercher(clef, 2);
}

std::vector<uint32_t> TXiRelationStructureMatiereMEF::MEFDeLaStructure(uint32_t AStructure) const
{
  std::vector<uint32_t> r = RelationsMatiereMEFDeLaStructure(AStructure);
  for (uint32_t& n : r) {
    TypeRelationMatiereMEF rel;
    FRelationsMatiereMEF->LireArticleExistant(n, rel);
    n = rel.NumeroMEF;
  }
  return r;
}

} // namespace kol

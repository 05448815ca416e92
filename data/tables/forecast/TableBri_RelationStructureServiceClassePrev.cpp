#include "data/tables/forecast/TableBri_RelationStructureServiceClassePrev.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/forecast/TableBri_ServicePrevisionnel.h"
#include "data/tables/forecast/TableBri_StructureClassePrev.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationStructureServiceClassePrev)

TXiRelationStructureServiceClassePrev_Base::TXiRelationStructureServiceClassePrev_Base(
    TXiServicePrevisionnel* AServices, TXiStructureClassePrev* AStructures)
    : FServices(AServices), FStructures(AStructures)
{
  TriStructureService = DeclarerIndex(true, {"NumeroStructure", "NumeroService"});
  TriServiceStructure = DeclarerIndex(false, {"NumeroService", "NumeroStructure"});
}

void TXiRelationStructureServiceClassePrev_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroService", FServices, false);
  DeclarerReference("NumeroStructure", FStructures, false);
}

std::vector<uint32_t> TXiRelationStructureServiceClassePrev_Base::ServicesDeLaStructure(uint32_t AStructure) const
{
  std::vector<uint32_t> r =
      ListeNumerosChamp(TriStructureService, &TypeRelationStructureServiceClassePrev::NumeroStructure, AStructure);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroService;
  return r;
}

std::vector<uint32_t> TXiRelationStructureServiceClassePrev_Base::StructuresDuService(uint32_t AService) const
{
  std::vector<uint32_t> r =
      ListeNumerosChamp(TriServiceStructure, &TypeRelationStructureServiceClassePrev::NumeroService, AService);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroStructure;
  return r;
}

std::vector<uint32_t>
TXiRelationStructureServiceClassePrev_Base::StructuresDuServiceDeLaDiscipline(uint32_t AService,
                                                                              uint32_t ADiscipline) const
{
  std::vector<uint32_t> r = StructuresDuService(AService);
  std::erase_if(r, [&](uint32_t n) {
    const TypeStructureClassePrev* s = FStructures->EnregistrementType(n);
    return !s || s->NumeroDiscipline != ADiscipline;
  });
  return r;
}

uint32_t TXiRelationStructureServiceClassePrev_Base::StructureDuServiceParGenre(uint32_t AService,
                                                                                TypeGenreDureePrev AGenre) const
{
  uint32_t r = 0;
  for (uint32_t n : StructuresDuService(AService)) {
    const TypeStructureClassePrev* s = FStructures->EnregistrementType(n);
    if (s && s->GenreDuree == AGenre) r = n;
  }
  return r;
}

uint32_t TXiRelationStructureServiceClassePrev::NumeroRelation(uint32_t AStructure, uint32_t AService) const
{
  TypeRelationStructureServiceClassePrev clef;
  clef.NumeroStructure = AStructure;
  clef.NumeroService = AService;
  return TriStructureService->Chercher(clef, 2);
}

std::vector<uint32_t> TXiRelationStructureServiceClassePrev::RelationsDeLaStructure(uint32_t AStructure) const
{
  return ListeNumerosChamp(TriStructureService, &TypeRelationStructureServiceClassePrev::NumeroStructure, AStructure);
}

} // namespace kol

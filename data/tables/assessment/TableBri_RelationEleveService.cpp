#include "data/tables/assessment/TableBri_RelationEleveService.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/assessment/TableBri_RelationPeriodeNotationService.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationEleveService)

TXiRelationEleveService_Base::TXiRelationEleveService_Base(TXiEleve* AEleves,
                                                           TXiRelationPeriodeNotationService* ARelationsService)
    : FEleves(AEleves), FRelationsService(ARelationsService)
{
  TriEleveRelationService = DeclarerIndex(true, {"NumeroEleve", "NumeroRelationPeriodeNotationService"});
  TriRelationServiceEleve = DeclarerIndex(false, {"NumeroRelationPeriodeNotationService", "NumeroEleve"});
}

void TXiRelationEleveService_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroRelationPeriodeNotationService", FRelationsService, false);
}

std::vector<uint32_t> TXiRelationEleveService::RelationsDeLEleve(uint32_t AEleve) const
{
  TypeRelationEleveService clef;
  clef.NumeroEleve = AEleve;
  return TriEleveRelationService->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationEleveService::RelationsDeLaRelationService(uint32_t ARelationService) const
{
  TypeRelationEleveService clef;
  clef.NumeroRelationPeriodeNotationService = ARelationService;
  return TriRelationServiceEleve->ListeNumerosCle(clef, 1);
}

} // namespace kol

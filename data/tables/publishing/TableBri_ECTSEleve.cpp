#include "data/tables/publishing/TableBri_ECTSEleve.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/assessment/TableBri_RelationPeriodeNotationService.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeECTSEleve)

TXiECTSEleve_Base::TXiECTSEleve_Base(TXiEleve* AEleves, TXiRelationPeriodeNotationService* ARelationsService)
    : FEleves(AEleves), FRelationsService(ARelationsService)
{
  TriEleveRelationService = DeclarerIndex(true, {"NumeroEleve", "NumeroRelationPeriodeNotationService"});
  TriRelationService = DeclarerIndex(false, {"NumeroRelationPeriodeNotationService"});
}

void TXiECTSEleve_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroRelationPeriodeNotationService", FRelationsService, false);
}

uint32_t TXiECTSEleve::NumeroECTS(uint32_t AEleve, uint32_t ARelationService) const
{
  TypeECTSEleve clef;
  clef.NumeroEleve = AEleve;
  clef.NumeroRelationPeriodeNotationService = ARelationService;
  return TriEleveRelationService->Chercher(clef, 2);
}

std::vector<uint32_t> TXiECTSEleve::ECTSDeLaRelationService(uint32_t ARelationService) const
{
  TypeECTSEleve clef;
  clef.NumeroRelationPeriodeNotationService = ARelationService;
  return TriRelationService->ListeNumerosCle(clef, 1);
}

} // namespace kol

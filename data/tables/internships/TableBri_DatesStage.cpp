#include "data/tables/internships/TableBri_DatesStage.h"
#include "data/tables/internships/TableBri_Stage.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeDatesStage)

TXiDatesStage_Base::TXiDatesStage_Base(TXiStage* AStages) : FStages(AStages)
{
  TriStageDebut = DeclarerIndex(false, {"NumeroStage", "DateDebut"});
}

void TXiDatesStage_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroStage", FStages, false);
}

std::vector<uint32_t> TXiDatesStage_Base::DatesDuStage(uint32_t AStage) const
{
  TypeDatesStage clef;
  clef.NumeroStage = AStage;
  return TriStageDebut->ListeNumerosCle(&clef, 1);
}

} // namespace kol

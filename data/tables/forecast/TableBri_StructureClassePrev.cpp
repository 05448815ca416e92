#include "data/tables/forecast/TableBri_StructureClassePrev.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Discipline.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeStructureClassePrev)

TXiStructureClassePrev_Base::TXiStructureClassePrev_Base(TXiDiscipline* ADisciplines) : FDisciplines(ADisciplines)
{
  TriDiscipline = DeclarerIndex(false, {"NumeroDiscipline"});
}

void TXiStructureClassePrev_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDiscipline", FDisciplines, true);
}

std::vector<uint32_t> TXiStructureClassePrev::StructuresDeLaDiscipline(uint32_t ADiscipline) const
{
  return ListeNumerosChamp(TriDiscipline, &TypeStructureClassePrev::NumeroDiscipline, ADiscipline);
}

} // namespace kol

#include "data/tables/forecast/TableBri_AlignementPrevisionnel.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Matiere.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeAlignementPrevisionnel)

TXiAlignementPrevisionnel_Base::TXiAlignementPrevisionnel_Base(TXiMatiere* AMatieres) : FMatieres(AMatieres)
{
  TriMatiere = DeclarerIndex(false, {"NumeroMatiere"});
}

void TXiAlignementPrevisionnel_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroMatiere", FMatieres, false);
}

std::vector<uint32_t> TXiAlignementPrevisionnel::AlignementsDeLaMatiere(uint32_t AMatiere) const
{
  return ListeNumerosChamp(TriMatiere, &TypeAlignementPrevisionnel::NumeroMatiere, AMatiere);
}

} // namespace kol

#include "data/tables/TableBri_CoordonneesMemoire.h"
#include "data/tables/TableBri_Departement.h"
#include "data/tables/TableBri_Pays.h"
#include "data/tables/TableBri_Ville.h"

namespace kol {

TXiCoordonneesMemoire_Base::TXiCoordonneesMemoire_Base(TXiDepartement* ADepartements, TXiVille* AVilles, TXiPays* APays)
    : TXiBri<TypeCoordonnees>(TypeModeIndexation::modeNonUnique), FDepartements(ADepartements), FVilles(AVilles),
      FPays(APays)
{
  TriDepartement = DeclarerIndex(false, {"NumeroDepartement"});
  TriPays = DeclarerIndex(false, {"NumeroPays"});
  TriVille = DeclarerIndex(false, {"NumeroVille"});
}

void TXiCoordonneesMemoire_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDepartement", FDepartements, true);
  DeclarerReference("NumeroPays", FPays, true);
  DeclarerReference("NumeroVille", FVilles, true);
}

std::vector<uint32_t> TXiCoordonneesMemoire::CoordonneesDuPays(uint32_t APays) const
{
  TypeCoordonnees clef;
  clef.NumeroPays = APays;
  return TriPays->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiCoordonneesMemoire::CoordonneesDeLaVille(uint32_t AVille) const
{
  TypeCoordonnees clef;
  clef.NumeroVille = AVille;
  return TriVille->ListeNumerosCle(clef, 1);
}

} // namespace kol

#include "data/tables/assessment/TableBri_Simulation.h"
#include "data/tables/TableBri_Professeur.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeSimulation)

TXiSimulation_Base::TXiSimulation_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs)
{
  TriProfesseurLibelle = DeclarerIndex(true, {"NumeroProfesseur", "Libelle"});
}

void TXiSimulation_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroProfesseur", FProfesseurs, true);
}

std::vector<uint32_t> TXiSimulation::SimulationsDuProfesseur(uint32_t AProfesseur) const
{
  TypeSimulation clef;
  clef.NumeroProfesseur = AProfesseur;
  return TriProfesseurLibelle->ListeNumerosCle(clef, 1);
}

} // namespace kol

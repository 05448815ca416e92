#include "data/tables/assessment/TableBri_CoefficientGeneral.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/assessment/TableBri_JeuCoefficient.h"
#include "data/tables/assessment/TableBri_PeriodeNotation.h"
#include "data/tables/assessment/TableBri_Simulation.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeCoefficientGeneral)

TXiCoefficientGeneral_Base::TXiCoefficientGeneral_Base(TXiClasse* AClasses, TXiJeuCoefficient* AJeux,
                                                       TXiMatiere* AMatieres, TXiPeriodeNotation* APeriodes,
                                                       TXiSimulation* ASimulations)
    : FClasses(AClasses), FJeux(AJeux), FMatieres(AMatieres), FPeriodes(APeriodes), FSimulations(ASimulations)
{
  TriCle = DeclarerIndex(
      true, {"NumeroMatiere", "NumeroSimulation", "NumeroJeuCoefficient", "NumeroClasse", "NumeroPeriodeNotation"});
  TriMatiereSimulation = DeclarerIndex(false, {"NumeroMatiere", "NumeroSimulation"});
  TriSimulationMatiere = DeclarerIndex(false, {"NumeroSimulation", "NumeroMatiere"});
  TriMatiereClasseJeuSimulationPeriode = DeclarerIndex(
      false, {"NumeroMatiere", "NumeroClasse", "NumeroJeuCoefficient", "NumeroSimulation", "NumeroPeriodeNotation"});
  TriClasseMatiereJeuSimulation =
      DeclarerIndex(false, {"NumeroClasse", "NumeroMatiere", "NumeroJeuCoefficient", "NumeroSimulation"});
  TriJeuMatiere = DeclarerIndex(false, {"NumeroJeuCoefficient", "NumeroMatiere"});
  TriPeriodeClasse = DeclarerIndex(false, {"NumeroPeriodeNotation", "NumeroClasse"});
}

void TXiCoefficientGeneral_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroClasse", FClasses, true);
  DeclarerReference("NumeroJeuCoefficient", FJeux, true);
  DeclarerReference("NumeroMatiere", FMatieres, false);
  DeclarerReference("NumeroPeriodeNotation", FPeriodes, false);
  DeclarerReference("NumeroSimulation", FSimulations, true);
}

void TXiCoefficientGeneral::InitialiserEnregistrementType(TypeCoefficientGeneral& AEnregistrement)
{
  TXiCoefficientGeneral_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.Coefficient = cCoefficientUn;
}

std::vector<uint32_t> TXiCoefficientGeneral::CoefficientsDeLaClasse(uint32_t AClasse) const
{
  TypeCoefficientGeneral clef;
  clef.NumeroClasse = AClasse;
  return TriClasseMatiereJeuSimulation->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiCoefficientGeneral::CoefficientsDuJeu(uint32_t AJeu) const
{
  TypeCoefficientGeneral clef;
  clef.NumeroJeuCoefficient = AJeu;
  return TriJeuMatiere->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiCoefficientGeneral::CoefficientsDeLaMatiere(uint32_t AMatiere) const
{
  TypeCoefficientGeneral clef;
  clef.NumeroMatiere = AMatiere;
  return TriMatiereClasseJeuSimulationPeriode->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiCoefficientGeneral::CoefficientsDeLaPeriode(uint32_t APeriode) const
{
  TypeCoefficientGeneral clef;
  clef.NumeroPeriodeNotation = APeriode;
  return TriPeriodeClasse->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiCoefficientGeneral::CoefficientsDeLaSimulation(uint32_t ASimulation) const
{
  TypeCoefficientGeneral clef;
  clef.NumeroSimulation = ASimulation;
  return TriSimulationMatiere->ListeNumerosCle(clef, 1);
}

} // namespace kol

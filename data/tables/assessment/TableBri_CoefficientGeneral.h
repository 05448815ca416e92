#pragma once
// The general coefficients: the weight of a subject in a class's general average for a marking period, the real
// ones (simulation 0) beside those of the teachers' simulations, optionally inside a coefficient set.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiClasse;
class TXiJeuCoefficient;
class TXiMatiere;
class TXiPeriodeNotation;
class TXiSimulation;

struct TypeCoefficientGeneral {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroSimulation = 0;     // 0: a real coefficient
  uint32_t NumeroJeuCoefficient = 0; // 0: in no set
  uint32_t NumeroClasse = 0;         // 0: no class
  uint32_t NumeroPeriodeNotation = 0;
  uint16_t Coefficient = 0; // a mark code: 256 is 1.00
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeCoefficientGeneral,
    (Ident)(NumeroMatiere)(NumeroSimulation)(NumeroJeuCoefficient)(NumeroClasse)(NumeroPeriodeNotation)(Coefficient))
KOL_TABLE_BRI_EXTERNE(TypeCoefficientGeneral)

class TXiCoefficientGeneral_Base : public TXiBri<TypeCoefficientGeneral> {
  KOL_CLASSE(TXiCoefficientGeneral_Base, TXiClientServeur_)
  TXiCoefficientGeneral_Base(TXiClasse* AClasses, TXiJeuCoefficient* AJeux, TXiMatiere* AMatieres,
                             TXiPeriodeNotation* APeriodes, TXiSimulation* ASimulations);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeCoefficientGeneral>* TriCle;
  TIndexComparaison<TypeCoefficientGeneral>* TriMatiereSimulation;
  TIndexComparaison<TypeCoefficientGeneral>* TriSimulationMatiere;
  TIndexComparaison<TypeCoefficientGeneral>* TriMatiereClasseJeuSimulationPeriode;
  TIndexComparaison<TypeCoefficientGeneral>* TriClasseMatiereJeuSimulation;
  TIndexComparaison<TypeCoefficientGeneral>* TriJeuMatiere;
  TIndexComparaison<TypeCoefficientGeneral>* TriPeriodeClasse;

private:
  TXiClasse* FClasses;
  TXiJeuCoefficient* FJeux;
  TXiMatiere* FMatieres;
  TXiPeriodeNotation* FPeriodes;
  TXiSimulation* FSimulations;
};

class TXiCoefficientGeneral : public TXiCoefficientGeneral_Base {
  KOL_CLASSE(TXiCoefficientGeneral, TXiCoefficientGeneral_Base)
  using TXiCoefficientGeneral_Base::TXiCoefficientGeneral_Base;

  static constexpr uint16_t cCoefficientUn = 256;
  // A new coefficient weighs 1.00.
  void InitialiserEnregistrementType(TypeCoefficientGeneral& AEnregistrement) override;

  // Each matches its argument on the first field of its index, in that index's order.
  std::vector<uint32_t> CoefficientsDeLaClasse(uint32_t AClasse) const;
  std::vector<uint32_t> CoefficientsDuJeu(uint32_t AJeu) const;
  std::vector<uint32_t> CoefficientsDeLaMatiere(uint32_t AMatiere) const;
  std::vector<uint32_t> CoefficientsDeLaPeriode(uint32_t APeriode) const;
  // Simulation 0: the real coefficients.
  std::vector<uint32_t> CoefficientsDeLaSimulation(uint32_t ASimulation) const;
};

} // namespace kol

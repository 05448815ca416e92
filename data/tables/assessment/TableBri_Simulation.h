#pragma once
// The average simulations: named sets of trial coefficients, each a teacher's or nobody's.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiProfesseur;

struct TypeSimulation {
  uint32_t Ident = 0;
  QString Libelle;
  uint32_t NumeroProfesseur = 0; // 0: nobody's
};
KOL_DECRIRE_ENREGISTREMENT(TypeSimulation, (Ident)(Libelle)(NumeroProfesseur))
KOL_TABLE_BRI_EXTERNE(TypeSimulation)

class TXiSimulation_Base : public TXiBri<TypeSimulation> {
  KOL_CLASSE(TXiSimulation_Base, TXiClientServeur_)
  explicit TXiSimulation_Base(TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeSimulation>* TriProfesseurLibelle;

private:
  TXiProfesseur* FProfesseurs;
};

class TXiSimulation : public TXiSimulation_Base {
  KOL_CLASSE(TXiSimulation, TXiSimulation_Base)
  using TXiSimulation_Base::TXiSimulation_Base;
  // By name; teacher 0: the simulations that are nobody's.
  std::vector<uint32_t> SimulationsDuProfesseur(uint32_t AProfesseur) const;
};

} // namespace kol

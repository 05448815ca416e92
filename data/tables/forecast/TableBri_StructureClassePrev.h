#pragma once
// The class structures of the forecast, by discipline, that forecast services are built on.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreDureePrev.h"
#include <vector>

namespace kol {

class TXiDiscipline;

struct TypeStructureClassePrev {
  uint32_t Ident = 0;
  uint32_t NumeroDiscipline = 0; // 0: none
  int32_t Effectif = -1;
  TypeGenreDureePrev GenreDuree = TypeGenreDureePrev::gdpClasse;
  uint32_t NombreStructures = uint32_t(-101);
};
KOL_DECRIRE_ENREGISTREMENT(TypeStructureClassePrev, (Ident)(NumeroDiscipline)(Effectif)(GenreDuree)(NombreStructures))
KOL_TABLE_BRI_EXTERNE(TypeStructureClassePrev)

class TXiStructureClassePrev_Base : public TXiBri<TypeStructureClassePrev> {
  KOL_CLASSE(TXiStructureClassePrev_Base, TXiClientServeur_)
  explicit TXiStructureClassePrev_Base(TXiDiscipline* ADisciplines);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeStructureClassePrev>* TriDiscipline;

protected:
  TXiDiscipline* FDisciplines;
};

class TXiStructureClassePrev : public TXiStructureClassePrev_Base {
  KOL_CLASSE(TXiStructureClassePrev, TXiStructureClassePrev_Base)
  using TXiStructureClassePrev_Base::TXiStructureClassePrev_Base;
  std::vector<uint32_t> StructuresDeLaDiscipline(uint32_t ADiscipline) const;
};

} // namespace kol

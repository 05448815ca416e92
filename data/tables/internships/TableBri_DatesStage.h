#pragma once
// The periods of an internship: date ranges.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiStage;

struct TypeDatesStage {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
KOL_DECRIRE_ENREGISTREMENT(TypeDatesStage, (Ident)(NumeroStage)(DateDebut)(DateFin))
KOL_TABLE_BRI_EXTERNE(TypeDatesStage)

class TXiDatesStage_Base : public TXiBri<TypeDatesStage> {
  KOL_CLASSE(TXiDatesStage_Base, TXiClientServeur_)
  explicit TXiDatesStage_Base(TXiStage* AStages);
  void DeclarerReferencements() override;
  // By first day.
  std::vector<uint32_t> DatesDuStage(uint32_t AStage) const;
  TIndexComparaison<TypeDatesStage>* TriStageDebut;

protected:
  TXiStage* FStages;
};

class TXiDatesStage : public TXiDatesStage_Base {
  KOL_CLASSE(TXiDatesStage, TXiDatesStage_Base)
  using TXiDatesStage_Base::TXiDatesStage_Base;
};

} // namespace kol

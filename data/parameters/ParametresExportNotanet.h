#pragma once
// The settings of the export of the national exam's results: whether the averages of subjects that were not computed
// are exported, and the optional subject.
#include "core/serial/Description.h"
#include "core/xi/Publication.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeOptionExportMMNonCalculees, uint8_t, (PasDExport)(ExportObligatoire)(ExportSouple))

class TParametresExportNotanet : public TParametresBase {
  KOL_CLASSE(TParametresExportNotanet, TParametresBase)
  TParametresExportNotanet();

  void InitialiserValeursParDefaut() override;
  // A missing value, a value of another kind, an option the enumeration does not hold or an unknown property raise
  // EModificationParametresIncorrecte before anything is stored.
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  void ModifierOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees valeur); // 0
  void ModifierOptionExportMMFacultative(bool valeur);                            // 1

  TypeOptionExportMMNonCalculees OptionExportMMNonCalculees() const { return FOptionExportMMNonCalculees; }
  bool OptionExportMMFacultative() const { return FOptionExportMMFacultative; }

private:
  TypeOptionExportMMNonCalculees FOptionExportMMNonCalculees = TypeOptionExportMMNonCalculees::PasDExport;
  bool FOptionExportMMFacultative = false;
};

} // namespace kol

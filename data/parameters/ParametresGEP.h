#pragma once
// The settings of the import from the ministry's staff-management files: training schemes made to conform, the next
// service number to generate, a base built from the other product's import, and the version of the files.
#include "core/xi/Publication.h"
#include "data/values/Type_ImportExportGEP.h"
#include <cstdint>

namespace kol {

class TParametresGEP : public TParametresBase {
  KOL_CLASSE(TParametresGEP, TParametresBase)
  TParametresGEP();

  void InitialiserValeursParDefaut() override;
  // A missing value, a value of another kind, a version the enumeration does not hold or an unknown property raise
  // EModificationParametresIncorrecte before anything is stored.
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  void ModifierConformiteMEFSDepuisGEP(bool valeur);          // 0
  void ModifierNumeroServiceGEPAGenerer(uint32_t valeur);     // 1
  void ModifierBaseCreeeAPartirDePROECO(bool valeur);         // 2
  void ModifierVersionImportGEP(TypeVersionImportGEP valeur); // 3

  bool ConformiteMEFSDepuisGEP() const { return FConformiteMEFSDepuisGEP; }
  uint32_t NumeroServiceGEPAGenerer() const { return FNumeroServiceGEPAGenerer; }
  bool BaseCreeeAPartirDePROECO() const { return FBaseCreeeAPartirDePROECO; }
  TypeVersionImportGEP VersionImportGEP() const { return FVersionImportGEP; }

private:
  bool FConformiteMEFSDepuisGEP = false;
  uint32_t FNumeroServiceGEPAGenerer = 0;
  bool FBaseCreeeAPartirDePROECO = false;
  TypeVersionImportGEP FVersionImportGEP = TypeVersionImportGEP::GEP13;
};

} // namespace kol

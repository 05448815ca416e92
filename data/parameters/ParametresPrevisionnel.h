#pragma once
// The forecast parameters: the base-wide settings of the preparation of next year's teaching (preferences of the
// forecast service list, assignment rules, the school's totals of hours, default sizes of classes and groups).
#include "core/serial/Description.h"
#include "core/serial/Duree.h"
#include "core/xi/Publication.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeOptionColService, uint8_t, (ColServicePond)(ColServiceME)(ColServiceHeuresGEP))
using TypeOptionsColService = TEnsemble<TypeOptionColService>;

class TMethodesOptionsColService {
public:
  // The set's byte in the low byte.
  static uint32_t EnsembleEnCardinal(const TypeOptionsColService& ensemble);
  // The value's low byte as the set's byte, unmasked.
  static TypeOptionsColService CardinalEnEnsemble(uint32_t valeur);
};

struct TypePreferencesPrev {
  bool CalculParClassePrev = false;
  TypeOptionsColService ColsMasquees;
  TDateTime DateRecup; // 0: never
  friend bool operator==(const TypePreferencesPrev&, const TypePreferencesPrev&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypePreferencesPrev, (CalculParClassePrev)(ColsMasquees)(DateRecup))

class TParametresPrevisionnel : public TParametresBase {
  KOL_CLASSE(TParametresPrevisionnel, TParametresBase)
  TParametresPrevisionnel();

  // Nothing is sent.
  void InitialiserValeursParDefaut() override;
  // Values of another kind, a missing unnamed value, an unknown property or a set member the options do not define
  // raise EModificationParametresIncorrecte before anything is stored.
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  const TypePreferencesPrev& Preferences() const { return FPreferences; }
  bool AffecterServicesSansDiscipline() const { return FAffecterServicesSansDiscipline; }
  bool TenirCompteIndisposRepartition() const { return FTenirCompteIndisposRepartition; }
  TypeDuree TotalDGH() const { return FTotalDGH; }
  TypeDuree TotalHS() const { return FTotalHS; }
  uint32_t NombreElevesParClasseParDefaut() const { return FNombreElevesParClasseParDefaut; }
  uint32_t NombreElevesParGroupeParDefaut() const { return FNombreElevesParGroupeParDefaut; }

  // Property 0: the changed fields among "CALCLASSE", "COLSMASQ" and "DATERECUP".
  void ModifierPreferences(const TypePreferencesPrev& preferences);
  // Properties 1 to 6: one unnamed value each.
  void ModifierAffecterServicesSansDiscipline(bool valeur);
  void ModifierTenirCompteIndisposRepartition(bool valeur);
  void ModifierTotalDGH(double valeur);
  void ModifierTotalHS(double valeur);
  void ModifierNombreElevesParClasseParDefaut(uint32_t valeur);
  void ModifierNombreElevesParGroupeParDefaut(uint32_t valeur);

private:
  TypePreferencesPrev FPreferences;
  bool FAffecterServicesSansDiscipline = false;
  bool FTenirCompteIndisposRepartition = true;
  TypeDuree FTotalDGH;
  TypeDuree FTotalHS;
  uint32_t FNombreElevesParClasseParDefaut = 30;
  uint32_t FNombreElevesParGroupeParDefaut = 15;
};

} // namespace kol

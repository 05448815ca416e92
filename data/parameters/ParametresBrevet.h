#pragma once
// The national final exam settings of a base: rounding of the general result, the thresholds of the automatic
// assignments (modern-language level A2, favourable opinion) and the art history subject hidden.
#include "core/serial/Description.h"
#include "core/xi/Publication.h"
#include "data/values/Type_Arrondi.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeGenreAffectationAuto, uint8_t, (Aff_Auto_MaitriseA2)(Aff_Auto_Avis))
// Fixed point: the integer part times 256 plus the hundredths (0 to 99).
using TypeSeuilsAffectationMaitrise = TTableauEnum<TypeGenreAffectationAuto, int32_t>;

class TParametresBrevet : public TParametresBase {
  KOL_CLASSE(TParametresBrevet, TParametresBase)
  TParametresBrevet();

  void InitialiserValeursParDefaut() override;
  // A missing value, a value of another kind, a rounding or genre the enumerations do not hold, or an unknown property
  // raise EModificationParametresIncorrecte before anything is stored.
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  void ModifierArrondiGeneral(type_arrondi::TypeArrondi valeur); // 0
  // 1: "GSAM" and "SAM" sent together when the genre's threshold changes.
  void ModifierSeuilAffectationMaitrise(TypeGenreAffectationAuto genre, int32_t seuil);
  void ModifierMasquerMatiereHistoireDesArts(bool valeur); // 2

  type_arrondi::TypeArrondi ArrondiGeneral() const { return FArrondiGeneral; }
  int32_t SeuilAffectationMaitrise(TypeGenreAffectationAuto genre) const;
  const TypeSeuilsAffectationMaitrise& SeuilsAffectationMaitrise() const { return FSeuilAffectationMaitrise; }
  bool MasquerMatiereHistoireDesArts() const { return FMasquerMatiereHistoireDesArts; }

private:
  type_arrondi::TypeArrondi FArrondiGeneral = type_arrondi::TypeArrondi::DemiPointSuperieur;
  TypeSeuilsAffectationMaitrise FSeuilAffectationMaitrise;
  bool FMasquerMatiereHistoireDesArts = false;
};

} // namespace kol

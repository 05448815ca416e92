#pragma once
// The statistics settings of a base: whether the gaps around the half-board break count for teachers and classes.
#include "core/xi/Publication.h"

namespace kol {

class TParametresStatistiques : public TParametresBase {
  KOL_CLASSE(TParametresStatistiques, TParametresBase)
  // With the country's defaults.
  TParametresStatistiques();

  void InitialiserValeursParDefaut() override;
  // A missing value, a value of another kind or an unknown property raise EModificationParametresIncorrecte.
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  void ModifierCompterTrousAutourDPProf(bool valeur);   // 0
  void ModifierCompterTrousAutourDPClasse(bool valeur); // 1

  bool CompterTrousAutourDPProf() const { return FCompterTrousAutourDPProf; }
  bool CompterTrousAutourDPClasse() const { return FCompterTrousAutourDPClasse; }

private:
  bool FCompterTrousAutourDPProf = false;
  bool FCompterTrousAutourDPClasse = false;
};

} // namespace kol

#pragma once
// What the base keeps for the teachers' off-line marks product: the ident counters of the bases that data came from,
// the register of deleted articles, an indicator and a value. Local state: nothing is sent, nothing is applied.
#include "core/xi/Publication.h"
#include "data/parameters/ParametresArticlesSupprimes.h"
#include "data/parameters/ParametresCompteurIdentBaseDOrigine.h"
#include <cstdint>

namespace kol {

class TParametresMarvik : public TParametresBase {
  KOL_CLASSE(TParametresMarvik, TParametresBase)
  TParametresMarvik();

  // Empties the counters and the register; the indicator and the value keep theirs.
  void InitialiserValeursParDefaut() override;
  // The block defines no property: every number raises EModificationParametresIncorrecte.
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  TCompteurIdentBaseDOrigine& CompteurIdentBaseDOrigine() { return *FCompteurIdentBaseDOrigine; }
  TArticlesSupprimes& ArticlesSupprimes() { return FArticlesSupprimes; }
  uint8_t IndicateurMarvik() const { return FIndicateurMarvik; }
  void SetIndicateurMarvik(uint8_t valeur) { FIndicateurMarvik = valeur; }
  double ValeurMarvik() const { return FValeurMarvik; }
  void SetValeurMarvik(double valeur) { FValeurMarvik = valeur; }

private:
  Possede<TCompteurIdentBaseDOrigine> FCompteurIdentBaseDOrigine;
  TArticlesSupprimes FArticlesSupprimes;
  uint8_t FIndicateurMarvik = 0;
  double FValeurMarvik = 0;
};

} // namespace kol

#pragma once
// The settings of the ministry's statistics survey: the absence threshold, the closing half-days and the number of
// working half-days.
#include "core/xi/Publication.h"
#include "data/values/Type_ArrayDemiJourOfTDateTime.h"
#include <cstdint>
#include <memory>

namespace kol {

class TParametresDEP : public TParametresBase {
  KOL_CLASSE(TParametresDEP, TParametresBase)
  TParametresDEP();
  ~TParametresDEP() override;

  // The threshold and the working half-days; the closing days stay.
  void InitialiserValeursParDefaut() override;
  // A missing value, a value of another kind, a half-day out of range, a day the calendar does not hold or an unknown
  // property raise EModificationParametresIncorrecte before anything is stored.
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  void ModifierSeuilDEP(double jours); // 1
  // 2: the day added to or removed from the half-day's closing days; announced and sent even when it changes nothing.
  void ModifierJourFermeture(TypeDemiJournee demiJournee, TDateTime jour, bool ajouter);
  void ModifierNbDemiJourneesOuvrees(int32_t valeur); // 3
  // The closing days read with a base: neither announced nor sent.
  void CopierJoursFermeture(const TArrayDemiJourOfTDateTime& jours);

  // In days.
  double SeuilDEP() const { return FSeuilDEP; }
  const TArrayDemiJourOfTDateTime& JoursFermeture() const { return *FJoursFermeture; }
  int32_t NbDemiJourneesOuvrees() const { return FNbDemiJourneesOuvrees; }

private:
  double FSeuilDEP = 2.0 / 24;
  std::unique_ptr<TArrayDemiJourOfTDateTime> FJoursFermeture;
  int32_t FNbDemiJourneesOuvrees = 0;
};

} // namespace kol

#pragma once
// The settings of moves between school sites: when they are allowed, the three pauses at which they may happen and
// the most transitions a day for each of two resource genres.
#include "core/serial/Description.h"
#include "core/xi/Publication.h"
#include <array>
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeGenreActivation, uint8_t, (Aucune)(ToutMoment)(SurPauses))

class TParametresSite : public TParametresBase {
  KOL_CLASSE(TParametresSite, TParametresBase)
  static constexpr int32_t NombrePauses = 3;
  static constexpr int32_t NombreGenresRessource = 2;

  TParametresSite();

  // The defaults for a day of no place.
  void InitialiserValeursParDefaut() override;
  // The defaults for a day of AP places (places per sequence times sequences per day of the grid): pauses at places
  // 1, AP div 2 and AP - 1 (all at 1 below two places); at most AP - 1 transitions up to four places, else 3.
  // Nothing is sent.
  void InitialiserSelonPlaces(uint32_t AP);
  // Properties 0 to 3. A pause other than 1 to 3, or a genre other than 0 or 1, is left aside; any other number,
  // a missing value, one of another kind or an activation outside the genres raise EModificationParametresIncorrecte.
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  TypeGenreActivation ActivationSites() const { return FActivationSites; }
  // Pause 1 to 3, genre 0 or 1: EModificationParametresIncorrecte otherwise.
  bool PauseActive(int32_t pause) const;
  uint32_t PositionPause(int32_t pause) const;
  uint32_t MaximumTransitions(int32_t genre) const;

  // Property 0: one unnamed Cardinal.
  void ModifierActivationSites(TypeGenreActivation valeur);
  // Properties 1 to 3: the pause ("PAU") or the genre ("GRES"), then the value ("ACT", "POS", "MAX").
  void ModifierPauseActive(int32_t pause, bool valeur);
  void ModifierPositionPause(int32_t pause, uint32_t place);
  void ModifierMaximumTransitions(int32_t genre, uint32_t maximum);

private:
  TypeGenreActivation FActivationSites = TypeGenreActivation::Aucune;
  std::array<bool, NombrePauses> FPauseActive{};
  std::array<uint32_t, NombrePauses> FPositionPause{};
  std::array<uint32_t, NombreGenresRessource> FMaximumTransitions{};
};

} // namespace kol

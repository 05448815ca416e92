#pragma once
// Days of the week counted 0 to 6 and their sets, kept in one byte (bit i for day i).
#include "core/serial/InfoType.h"
#include <cstdint>

namespace kol {

using TypeJourSemaine = uint8_t; // 0 to 6

struct TypeJoursSemaine {
  uint8_t Octet = 0;
  bool Contient(uint32_t jour) const { return jour < 7 && (Octet >> jour) & 1u; }
  void Inclure(uint32_t jour)
  {
    if (jour < 7) Octet = uint8_t(Octet | (1u << jour));
  }
  void Exclure(uint32_t jour)
  {
    if (jour < 7) Octet = uint8_t(Octet & ~(1u << jour));
  }
  friend bool operator==(TypeJoursSemaine, TypeJoursSemaine) = default;
};

// A record field of this type is a set of 0..6, one byte.
KOL_INFO_TYPE_DECLARER(TypeJoursSemaine)

struct TMethodesJoursSemaine {
  static constexpr uint32_t Masque = 0x7F;
  static uint32_t EnsembleEnCardinal(TypeJoursSemaine jours) { return jours.Octet & Masque; }
  static TypeJoursSemaine CardinalEnEnsemble(uint32_t valeur) { return {uint8_t(valeur & Masque)}; }
};

} // namespace kol

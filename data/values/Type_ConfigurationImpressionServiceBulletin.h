#pragma once
// What the report cards print for a service or a sub-service, as a set of two bytes.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(
    TypeOptionImpressionServiceBulletin, uint8_t,
    (OISB_Absent)(OISB_NonNote)(OISB_Dispense)(OISB_Inapte)(OISB_NonRendu)(OISB_AucuneNotation)(OISB_SansDevoir)(OISB_CoeffNul)(OISB_SansAppreciation))
using TypeOptionsImpressionServiceBulletin = TEnsemble<TypeOptionImpressionServiceBulletin>;

class TMethodesOptionsImpressionServiceBulletin {
public:
  // The nine options; the bits above name none.
  static constexpr uint32_t Masque = 0x1FF;
  static uint32_t EnsembleEnCardinal(const TypeOptionsImpressionServiceBulletin& ensemble)
  {
    return (uint32_t(ensemble.Octets[0]) | uint32_t(ensemble.Octets[1]) << 8) & Masque;
  }
  // The two low bytes, within the options.
  static TypeOptionsImpressionServiceBulletin CardinalEnEnsemble(uint32_t valeur)
  {
    TypeOptionsImpressionServiceBulletin e;
    e.Octets[0] = uint8_t(valeur & 0xFF);
    e.Octets[1] = uint8_t((valeur & Masque) >> 8);
    return e;
  }
};

} // namespace kol

#pragma once
// What the marks statements print for a service or a sub-service, as a set of one byte.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(
    TypeOptionImpressionServiceReleve, uint8_t,
    (OISR_Absent)(OISR_NonNote)(OISR_Dispense)(OISR_Inapte)(OISR_NonRendu)(OISR_AucuneNotation)(OISR_SansDevoir)(OISR_CoeffNul))
using TypeOptionsImpressionServiceReleve = TEnsemble<TypeOptionImpressionServiceReleve>;

class TMethodesOptionsImpressionServiceReleve {
public:
  static constexpr uint32_t Masque = 0xFF;
  // The set's byte in the low byte.
  static uint32_t EnsembleEnCardinal(const TypeOptionsImpressionServiceReleve& ensemble) { return ensemble.Octets[0]; }
  // The low byte.
  static TypeOptionsImpressionServiceReleve CardinalEnEnsemble(uint32_t valeur)
  {
    TypeOptionsImpressionServiceReleve e;
    e.Octets[0] = uint8_t(valeur & Masque);
    return e;
  }
};

} // namespace kol

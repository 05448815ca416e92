#pragma once
// Alternating weeks of a course: every week, or one of the two fortnights.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeFrequencePlace, uint8_t, (H)(QZ1)(QZ2))
using TypeChoixFrequencePlace = TEnsemble<TypeFrequencePlace>;

// The frequency index of the alternation table: QZ1 0, QZ2 1, every week 2.
inline uint32_t FrequencePlaceEnIndice(TypeFrequencePlace frequence)
{
  switch (frequence) {
  case TypeFrequencePlace::QZ1: return 0;
  case TypeFrequencePlace::QZ2: return 1;
  default: return 2;
  }
}
inline TypeFrequencePlace IndiceEnFrequencePlace(uint32_t indice)
{
  switch (indice) {
  case 0: return TypeFrequencePlace::QZ1;
  case 1: return TypeFrequencePlace::QZ2;
  default: return TypeFrequencePlace::H;
  }
}

} // namespace kol

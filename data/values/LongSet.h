#pragma once
// Bit sets held in arrays of 32-bit words: bit n is bit n mod 32 of word n div 32.
#include <cstdint>
#include <span>

namespace kol {

class TMethodesBitSet {
public:
  // A bit beyond the words raises ERangeError.
  static void IncludeBit(uint16_t bit, std::span<uint32_t> ensemble);
  static void ExcludeBit(uint16_t bit, std::span<uint32_t> ensemble);
  // False for a bit beyond the words.
  static bool BitIsIncluded(uint16_t bit, std::span<const uint32_t> ensemble) noexcept;
};

} // namespace kol

#pragma once
// Extended: the original's 10-byte real (x87 80-bit), kept as its bytes; long double is that format here.
#include <array>
#include <cstdint>
#include <cstring>

namespace kol {

static_assert(sizeof(long double) >= 10, "long double must be the x87 80-bit format");

struct TExtended {
  std::array<uint8_t, 10> Octets{}; // little-endian: 8 bytes of mantissa, then sign and exponent
  TExtended() = default;
  TExtended(long double v) { std::memcpy(Octets.data(), &v, 10); }
  long double Valeur() const
  {
    long double v = 0;
    std::memcpy(&v, Octets.data(), 10);
    return v;
  }
  operator long double() const { return Valeur(); }
  friend bool operator==(const TExtended& a, const TExtended& b) { return a.Octets == b.Octets; }
};

} // namespace kol

#pragma once
// The demo school's own random generator: one seed gives the same school on every machine and library (the
// standard distributions are not specified bit for bit).
#include <cstddef>
#include <cstdint>
#include <span>

namespace kol::demo {

class TAleaDemo {
public:
  explicit TAleaDemo(uint64_t AGraine)
  {
    // splitmix64 spreads a small seed over the whole state
    for (uint64_t& s : FEtat) {
      AGraine += 0x9E3779B97F4A7C15ull;
      uint64_t z = AGraine;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      s = z ^ (z >> 31);
    }
  }
  // xoshiro256**
  uint64_t Suivant()
  {
    const uint64_t r = Rotation(FEtat[1] * 5, 7) * 9;
    const uint64_t t = FEtat[1] << 17;
    FEtat[2] ^= FEtat[0];
    FEtat[3] ^= FEtat[1];
    FEtat[1] ^= FEtat[2];
    FEtat[0] ^= FEtat[3];
    FEtat[2] ^= t;
    FEtat[3] = Rotation(FEtat[3], 45);
    return r;
  }
  // In [0, ABorne); 0 when ABorne is 0.
  uint32_t Entier(uint32_t ABorne) { return uint32_t(((Suivant() >> 32) * uint64_t(ABorne)) >> 32); }
  // In [AMin, AMax].
  int32_t Entre(int32_t AMin, int32_t AMax)
  {
    return AMax <= AMin ? AMin : int32_t(int64_t(AMin) + Entier(uint32_t(int64_t(AMax) - AMin + 1)));
  }
  bool Chance(uint32_t APourMille) { return Entier(1000) < APourMille; }
  template <class T>
  const T& Choisir(std::span<const T> AValeurs)
  {
    return AValeurs[Entier(uint32_t(AValeurs.size()))];
  }

private:
  static uint64_t Rotation(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t FEtat[4];
};

} // namespace kol::demo

#pragma once
// Scrambled blocks for tests: block heads drawn from a counting source, and the bytes a block must hold, built from
// the format's definition (head, UTF-16 little-endian text padded with zeros, each word XORed with the keystream the
// head keys).
#include "core/object/Sources.h"
#include "net/platform/Cryptage.h"
#include <QString>
#include <cstdint>
#include <vector>

namespace kol::net_test {

// While it lives, random bytes come 0x11, 0x12, 0x13 ... (each block head takes four).
class TSourceAleatoireComptee {
public:
  explicit TSourceAleatoireComptee(uint8_t APremier = 0x11) : FSuivant(APremier)
  {
    DefinirSourceAleatoire([this](void* d, size_t n) {
      auto* p = static_cast<uint8_t*>(d);
      for (size_t i = 0; i < n; ++i) p[i] = FSuivant++;
    });
  }
  ~TSourceAleatoireComptee() { DefinirSourceAleatoire({}); }
  TSourceAleatoireComptee(const TSourceAleatoireComptee&) = delete;
  TSourceAleatoireComptee& operator=(const TSourceAleatoireComptee&) = delete;

private:
  uint8_t FSuivant;
};

inline std::vector<uint8_t> BlocSelonDefinition(const std::vector<uint8_t>& ATete, const QString& ATexte, int ATaille)
{
  std::vector<uint8_t> b(size_t(ATaille), 0);
  std::copy(ATete.begin(), ATete.end(), b.begin());
  for (qsizetype i = 0; i < ATexte.size(); ++i) {
    b[size_t(4 + 2 * i)] = uint8_t(ATexte[i].unicode());
    b[size_t(5 + 2 * i)] = uint8_t(ATexte[i].unicode() >> 8);
  }
  TEtatCryptage e;
  InitialiserCryptage(e, ATete.data(), 4);
  for (int i = 4; i < ATaille; i += 2) {
    const uint16_t m = MotSuivantCryptage(e);
    b[size_t(i)] ^= uint8_t(m);
    b[size_t(i + 1)] ^= uint8_t(m >> 8);
  }
  return b;
}

} // namespace kol::net_test

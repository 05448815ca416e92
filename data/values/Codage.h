#pragma once
// Short random codes (generated logins and passwords, one-time codes, document passwords) over alphabets that leave
// out the characters easily taken for one another.
#include <QString>
#include <cstdint>

namespace kol {

class TCustomCodage {
public:
  TCustomCodage() = delete;
  // Capitals, then the digits and the small letters when asked. Drawn from the cryptographic source: these strings
  // become passwords. Without repetition only when the alphabet is longer than the string, so it always ends.
  static QString GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                 bool AMelangerMinEtMaj);
};

} // namespace kol

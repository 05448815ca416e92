#pragma once
// The stored login block: a random 4-byte head, then up to 32 UTF-16 characters, scrambled.
#include <QString>
#include <array>
#include <cstdint>

namespace kol {

struct TypeLoginCrypte {
  std::array<uint8_t, 68> FValeurCryptee{};
};

// The login of a block, cut at its first null character.
QString LireLoginCrypte(const TypeLoginCrypte& bloc);
// A block holding the login (cut to what the block carries).
TypeLoginCrypte EcrireLoginCrypte(const QString& login);

} // namespace kol

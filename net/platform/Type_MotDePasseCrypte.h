#pragma once
// The stored password block: a random 4-byte head, then up to 12 UTF-16 characters, scrambled.
#include <QString>
#include <array>
#include <cstdint>

namespace kol {

struct TypeMotDePasseCrypte {
  std::array<uint8_t, 28> FValeurCryptee{};
};

// The password of a block, cut at its first null character.
QString LireMotDePasseCrypte(const TypeMotDePasseCrypte& bloc);
// A block holding the password (cut to what the block carries).
TypeMotDePasseCrypte EcrireMotDePasseCrypte(const QString& motDePasse);

} // namespace kol

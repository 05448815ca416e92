#pragma once
// The stored login block: a random 4-byte head, then up to 32 UTF-16 characters scrambled under the keystream the
// head keys. Reversible by anyone holding the program: never trace a block, its text or its hexadecimal form, never
// write one to a journal.
#include "core/serial/Description.h"
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace kol {

struct TypeLoginCrypte {
  std::array<uint8_t, 68> FValeurCryptee{};
};

// Characters a login block holds.
inline constexpr int32_t cLongueurMaxLogin = 32;

// The text a block keeps of a login: blanks and control characters trimmed at both ends, upper-cased with the
// user's locale, cut to 32 characters.
QString LoginNormalise(QStringView login);

// The login of a block, cut at its first null character.
QString LireLoginCrypte(const TypeLoginCrypte& bloc);
// A block holding the login as LoginNormalise gives it, under a fresh head.
TypeLoginCrypte EcrireLoginCrypte(QStringView login);
// Two upper-case hexadecimal digits per byte: 136 characters.
QString LoginCrypteEnHexa(const TypeLoginCrypte& bloc);
// Raises EConvertError "Valeur héxadécimale incorrecte" unless the text is exactly 136 digits of
// "0123456789ABCDEF"; the block is left as it was then.
void LoginCrypteDepuisHexa(TypeLoginCrypte& bloc, QStringView texte);
// -1, 0 or 1: the same bytes are equal, otherwise the texts compared ignoring case with the user's locale.
int32_t ComparerLoginsCryptes(const TypeLoginCrypte& a, const TypeLoginCrypte& b);
bool LoginsCryptesEgaux(const TypeLoginCrypte& a, const TypeLoginCrypte& b);
// A block of older versions (the same scrambling over 8-bit text in the system's code page, of any length) written
// again as a current block.
void ConvertirAncienLoginCrypte(TypeLoginCrypte& bloc, QByteArrayView ancien);

struct TComparerLoginCrypte : TComparerDecl {
  static int32_t ComparerLoginsCryptes(const void* a, const void* b);
  static TComparateur_ GetComparateur() { return &ComparerLoginsCryptes; }
};

KOL_DECRIRE_ENREGISTREMENT(TypeLoginCrypte, (FValeurCryptee))
KOL_DEFAULT_COMPARER(TypeLoginCrypte, TComparerLoginCrypte)

} // namespace kol

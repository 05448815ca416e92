#pragma once
// The stored password block: a random 4-byte head, then up to 12 UTF-16 characters scrambled under the keystream the
// head keys. Reversible by anyone holding the program: never trace a block, its text or its hexadecimal form, never
// write one to a journal.
#include "core/serial/Description.h"
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace kol {

struct TypeMotDePasseCrypte {
  std::array<uint8_t, 28> FValeurCryptee{};
};

// Characters a password block holds.
inline constexpr int32_t cLongueurMaxMotDePasse = 12;

// The text a block keeps of a password: upper-cased with the user's locale (not trimmed), cut to 12 characters.
QString MotDePasseNormalise(QStringView motDePasse);

// The password of a block, cut at its first null character.
QString LireMotDePasseCrypte(const TypeMotDePasseCrypte& bloc);
// A block holding the password as MotDePasseNormalise gives it, under a fresh head.
TypeMotDePasseCrypte EcrireMotDePasseCrypte(QStringView motDePasse);
// The same, the case kept.
TypeMotDePasseCrypte EcrireMotDePasseCrypteTelQuel(QStringView motDePasse);
// Two upper-case hexadecimal digits per byte: 56 characters.
QString MotDePasseCrypteEnHexa(const TypeMotDePasseCrypte& bloc);
// Raises EConvertError "Valeur héxadécimale incorrecte" unless the text is exactly 56 digits of
// "0123456789ABCDEF"; the block is left as it was then.
void MotDePasseCrypteDepuisHexa(TypeMotDePasseCrypte& bloc, QStringView texte);
// -1, 0 or 1: the same bytes are equal, otherwise the texts compared ignoring case with the user's locale.
int32_t ComparerMotDePasseCryptes(const TypeMotDePasseCrypte& a, const TypeMotDePasseCrypte& b);
bool MotsDePasseCryptesEgaux(const TypeMotDePasseCrypte& a, const TypeMotDePasseCrypte& b);
// A block of older versions (the same scrambling over 8-bit text in the system's code page, of any length) written
// again as a current block; the text that older versions stored for an empty password becomes the empty text.
void ConvertirAncienMotDePasseCrypte(TypeMotDePasseCrypte& bloc, QByteArrayView ancien, bool garderCasse);
// The 12-character text older versions stored in place of an empty password; none until set (at start-up, from
// the setting that holds it).
void DefinirMarqueurAncienMotDePasseVide(const QString& marqueur);

struct TComparerMotDePasseCrypte : TComparerDecl {
  static int32_t ComparerMotDePasseCryptes(const void* a, const void* b);
  static TComparateur_ GetComparateur() { return &ComparerMotDePasseCryptes; }
};

KOL_DECRIRE_ENREGISTREMENT(TypeMotDePasseCrypte, (FValeurCryptee))
KOL_DEFAULT_COMPARER(TypeMotDePasseCrypte, TComparerMotDePasseCrypte)

} // namespace kol

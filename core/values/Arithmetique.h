#pragma once
// Integer arithmetic of counters and averages (saturating sums and products, the largest values standing for
// infinities), real-to-integer helpers computed in extended precision, CRC checksums and bit counts.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace kol {

// Real helpers: computed in long double (the original's extended precision). The integer results are checked:
// NaN or a value outside the target type raises ERangeError.
long double Int(long double x) noexcept;  // integer part, towards zero
long double Frac(long double x) noexcept; // x - Int(x)
int64_t Trunc(long double x);
// To the nearest, halves to even.
int64_t Round(long double x);
int32_t Trunc32(long double x);
int32_t Round32(long double x);
// A 64-bit integer narrowed to 32 bits, raising ERangeError when it does not fit.
int32_t EntierVerifie(int64_t n);

enum class TypeArrondi : uint8_t { ArrondiParDefaut, ArrondiAuPlusProche, ArrondiParExces };

class TMethodesMathematique {
public:
  static constexpr int32_t InfiniPositif = 2147483647;
  static constexpr int32_t InfiniNegatif = -2147483647;
  static constexpr int32_t MinimumFini = -2147483646;
  static constexpr int16_t InfiniPositif16 = 32767;
  static constexpr int16_t InfiniNegatif16 = -32767;
  static constexpr int16_t MinimumFini16 = -32766;

  // Saturating sums: True when the result is -infinity or a negative overflow was clamped.
  static bool IncrementerSansDebordement(int32_t& resultat, int32_t increment) noexcept;
  static bool IncrementerSansDebordement(int16_t& resultat, int16_t increment) noexcept;
  // The 16-bit sum in which an infinite increment always replaces the result.
  static bool DebordeSurAjout(int16_t& resultat, int16_t increment) noexcept;
  static int32_t ProduitSansDebordement(int32_t a, int32_t b) noexcept;
  // value * multiplier / base in real arithmetic, truncated towards zero.
  static int32_t PourcentageValeur(int32_t valeur, int32_t multiplicateur, int32_t base);
  static bool EstNombrePremier(uint32_t n) noexcept;
  // Floor, saturated to the infinities, g + 1 when it equals x within the comparers' tolerance.
  static int32_t PartieEntiere(long double x) noexcept;
  static int32_t ReelEnEntier(TypeArrondi mode, long double x) noexcept;
  static double EntierEnReel(int32_t n) noexcept;

  static uint16_t Crc16(const void* tampon, std::size_t taille) noexcept;
  static uint32_t Crc32(const void* tampon, std::size_t taille) noexcept;
  static uint32_t Crc32(const QString& texte) noexcept; // over its UTF-16 bytes, low byte first
  static uint32_t CompterElements(const void* octets, std::size_t taille) noexcept;

  static void Permuter(int32_t& a, int32_t& b) noexcept;
  static void Permuter(uint32_t& a, uint32_t& b) noexcept;
  // Quotient rounded towards minus infinity, and the modulo that goes with it.
  static int32_t DivExact(int32_t num, int32_t denom);
  static void DivModExact(int32_t num, int32_t denom, int32_t& mod, int32_t& div);
  // Millisecond tick counts, wrapping; a delay of 0 means no limit.
  static bool DansLeDelai(uint32_t maintenant, uint32_t debut, uint32_t delai) noexcept;

  // Out-of-range values raise EOverflow instead of becoming infinite.
  static float ReelEnSingleControle(long double x);
  static double ReelEnDoubleControle(long double x);
};

} // namespace kol

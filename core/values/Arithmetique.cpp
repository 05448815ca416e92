#include "core/values/Arithmetique.h"
#include "core/object/Exception.h"
#include "core/values/Comparateurs.h"
#include "core/values/EnsembleCardinal.h"
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace kol {

KOL_RS(SysConst_RS_DebordementVirguleFlottante, u"Débordement de virgule flottante");
KOL_RS(SysConst_RS_DivisionParZero, u"Division par zéro");
KOL_RS(SysConst_RS_DebordementEntier, u"Débordement d'entier");
KOL_RS(SysConst_RS_OperationInvalide, u"Opération en virgule flottante incorrecte");

namespace {
// 2^63 as an extended real: every value strictly below it and at least -2^63 fits an int64_t.
constexpr long double Deux63 = 9223372036854775808.0L;

int64_t EnEntier64(long double x)
{
  if (!(x >= -Deux63 && x < Deux63)) ErreurEtendue();
  return int64_t(x);
}
} // namespace

long double Int(long double x) noexcept
{
  return std::truncl(x);
}
long double Frac(long double x) noexcept
{
  return x - std::truncl(x);
}
int64_t Trunc(long double x)
{
  return EnEntier64(std::truncl(x));
}

int64_t Round(long double x)
{
  if (std::isnan(x)) ErreurEtendue();
  // x - floor(x) is exact in binary floating point, so the half is detected exactly.
  const long double bas = std::floor(x);
  const long double reste = x - bas;
  long double r = bas;
  if (reste > 0.5L || (reste == 0.5L && std::fmod(bas, 2.0L) != 0)) r = bas + 1;
  return EnEntier64(r);
}

int32_t EntierVerifie(int64_t n)
{
  if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) ErreurEtendue();
  return int32_t(n);
}

int32_t Trunc32(long double x)
{
  return EntierVerifie(Trunc(x));
}
int32_t Round32(long double x)
{
  return EntierVerifie(Round(x));
}

// --- saturating arithmetic ---

namespace {
template <class T, int64_t Plus, int64_t Moins, int64_t Min>
bool Incrementer(T& r, T i) noexcept
{
  if (r == Plus || r == Moins) return r == Moins;
  if (i == Plus || i == Moins) {
    r = i;
    return i == Moins;
  }
  const int64_t r64 = r, i64 = i;
  if (r64 < 0) {
    if (i64 < 0 && -i64 >= r64 + Plus) {
      r = T(Min);
      return true;
    }
    r = T(r64 + i64);
    return false;
  }
  r = (i64 < 0 || Plus - i64 >= r64) ? T(r64 + i64) : T(Plus);
  return false;
}
} // namespace

bool TMethodesMathematique::IncrementerSansDebordement(int32_t& resultat, int32_t increment) noexcept
{
  return Incrementer<int32_t, InfiniPositif, InfiniNegatif, MinimumFini>(resultat, increment);
}

bool TMethodesMathematique::IncrementerSansDebordement(int16_t& resultat, int16_t increment) noexcept
{
  return Incrementer<int16_t, InfiniPositif16, InfiniNegatif16, MinimumFini16>(resultat, increment);
}

bool TMethodesMathematique::DebordeSurAjout(int16_t& resultat, int16_t increment) noexcept
{
  if (increment == InfiniPositif16 || increment == InfiniNegatif16) {
    resultat = increment;
    return increment == InfiniNegatif16;
  }
  return IncrementerSansDebordement(resultat, increment);
}

int32_t TMethodesMathematique::ProduitSansDebordement(int32_t a, int32_t b) noexcept
{
  if (a == 0) return 0;
  const int64_t absA = a < 0 ? -int64_t(a) : a, absB = b < 0 ? -int64_t(b) : b;
  if (absB < InfiniPositif / absA) return a * b;
  return (a < 0) == (b < 0) ? InfiniPositif : InfiniNegatif;
}

int32_t TMethodesMathematique::PourcentageValeur(int32_t valeur, int32_t multiplicateur, int32_t base)
{
  const long double produit = static_cast<long double>(valeur) * multiplicateur;
  if (base == 0) {
    if (produit == 0) throw EInvalidOp(SysConst_RS_OperationInvalide);
    throw EZeroDivide(SysConst_RS_DivisionParZero);
  }
  return Trunc32(produit / base);
}

bool TMethodesMathematique::EstNombrePremier(uint32_t n) noexcept
{
  if (n % 2 == 0) return n == 2;
  uint32_t racine = uint32_t(std::sqrt(double(n)));
  while (uint64_t(racine) * racine > n) --racine;
  while (uint64_t(racine + 1) * (racine + 1) <= n) ++racine;
  const uint32_t limite = racine | 1u; // the first odd number not below the integer part of the root
  for (uint32_t d = 3; d <= limite; d += 2)
    if (n % d == 0) return false;
  return true;
}

int32_t TMethodesMathematique::PartieEntiere(long double x) noexcept
{
  if (std::isnan(x) || x > InfiniPositif) return InfiniPositif;
  if (x < InfiniNegatif) return InfiniNegatif;
  const long double g = std::floor(x);
  if (g + 1 <= InfiniPositif && ReelsEgauxAvecTolerance(g + 1, x)) return int32_t(g) + 1;
  return int32_t(g);
}

int32_t TMethodesMathematique::ReelEnEntier(TypeArrondi mode, long double x) noexcept
{
  switch (mode) {
  case TypeArrondi::ArrondiParDefaut: return PartieEntiere(x);
  case TypeArrondi::ArrondiAuPlusProche: return PartieEntiere(x + 0.5L);
  case TypeArrondi::ArrondiParExces: return -PartieEntiere(-x);
  }
  return PartieEntiere(x);
}

double TMethodesMathematique::EntierEnReel(int32_t n) noexcept
{
  if (n == InfiniNegatif) return -std::numeric_limits<double>::infinity();
  if (n == InfiniPositif) return std::numeric_limits<double>::infinity();
  return n;
}

// --- checksums ---

namespace {
template <class T, T Polynome>
constexpr std::array<T, 256> TableReflechie()
{
  std::array<T, 256> t{};
  for (unsigned i = 0; i < 256; ++i) {
    T c = T(i);
    for (int k = 0; k < 8; ++k) c = (c & 1) ? T((c >> 1) ^ Polynome) : T(c >> 1);
    t[i] = c;
  }
  return t;
}
constexpr auto TableCrc16 = TableReflechie<uint16_t, 0xA001>();
constexpr auto TableCrc32 = TableReflechie<uint32_t, 0xEDB88320u>();
static_assert(TableCrc16[1] == 0xC0C1 && TableCrc16[2] == 0xC181 && TableCrc16[3] == 0x0140);
static_assert(TableCrc32[1] == 0x77073096u);
} // namespace

uint16_t TMethodesMathematique::Crc16(const void* tampon, std::size_t taille) noexcept
{
  const auto* p = static_cast<const uint8_t*>(tampon);
  uint16_t crc = 0;
  for (std::size_t i = 0; i < taille; ++i) crc = TableCrc16[(p[i] ^ crc) & 0xFF] ^ (crc >> 8);
  return crc;
}

uint32_t TMethodesMathematique::Crc32(const void* tampon, std::size_t taille) noexcept
{
  const auto* p = static_cast<const uint8_t*>(tampon);
  uint32_t crc = 0;
  for (std::size_t i = 0; i < taille; ++i) crc = TableCrc32[(p[i] ^ crc) & 0xFF] ^ (crc >> 8);
  return crc;
}

uint32_t TMethodesMathematique::Crc32(const QString& texte) noexcept
{
  uint32_t crc = 0;
  for (QChar c : texte) {
    const uint16_t u = c.unicode();
    crc = TableCrc32[(uint8_t(u) ^ crc) & 0xFF] ^ (crc >> 8);
    crc = TableCrc32[(uint8_t(u >> 8) ^ crc) & 0xFF] ^ (crc >> 8);
  }
  return crc;
}

uint32_t TMethodesMathematique::CompterElements(const void* octets, std::size_t taille) noexcept
{
  const auto* p = static_cast<const uint8_t*>(octets);
  uint32_t n = 0;
  for (std::size_t i = 0; i < taille; ++i) n += uint32_t(std::popcount(p[i]));
  return n;
}

// --- small integer routines ---

void TMethodesMathematique::Permuter(int32_t& a, int32_t& b) noexcept
{
  std::swap(a, b);
}
void TMethodesMathematique::Permuter(uint32_t& a, uint32_t& b) noexcept
{
  std::swap(a, b);
}

namespace {
void VerifierDivision(int32_t num, int32_t denom)
{
  if (denom == 0) throw EDivByZero(SysConst_RS_DivisionParZero);
  if (denom == -1 && num == std::numeric_limits<int32_t>::min()) throw EIntOverflow(SysConst_RS_DebordementEntier);
}
} // namespace

int32_t TMethodesMathematique::DivExact(int32_t num, int32_t denom)
{
  VerifierDivision(num, denom);
  const int32_t q = num / denom;
  return (num < 0 && num % denom != 0) ? q - 1 : q;
}

void TMethodesMathematique::DivModExact(int32_t num, int32_t denom, int32_t& mod, int32_t& div)
{
  VerifierDivision(num, denom);
  div = num / denom;
  mod = num % denom;
  if (num < 0 && mod != 0) {
    --div;
    mod += denom;
  }
}

bool TMethodesMathematique::DansLeDelai(uint32_t maintenant, uint32_t debut, uint32_t delai) noexcept
{
  return delai == 0 || maintenant - debut <= delai;
}

float TMethodesMathematique::ReelEnSingleControle(long double x)
{
  const float f = static_cast<float>(x);
  if (std::isinf(f) && std::isfinite(x)) throw EOverflow(SysConst_RS_DebordementVirguleFlottante);
  return f;
}

double TMethodesMathematique::ReelEnDoubleControle(long double x)
{
  const double d = static_cast<double>(x);
  if (std::isinf(d) && std::isfinite(x)) throw EOverflow(SysConst_RS_DebordementVirguleFlottante);
  return d;
}

} // namespace kol

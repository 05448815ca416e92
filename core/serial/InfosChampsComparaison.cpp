// The comparers by type kind: the table every field comparison and index key is built from.
#include "core/serial/InfosChamps.h"
#include "core/serial/InfosChampsInterne.h"
#include "core/values/Comparateurs.h"
#include "core/values/Extended.h"
#include <QUuid>

namespace kol {

using infos_champs::Lire;
using infos_champs::ShortStringEnChaine;

namespace infos_champs_comparaison {

template <class T>
int32_t Signe(T a, T b)
{
  return a < b ? -1 : (b < a ? 1 : 0);
}

int32_t SigneReel(long double a, long double b, bool memesBits)
{
  if (memesBits) return 0;
  if (ReelsEgauxAvecTolerance(a, b)) return 0;
  return a < b ? -1 : 1;
}

} // namespace infos_champs_comparaison

using infos_champs_comparaison::Signe;
using infos_champs_comparaison::SigneReel;

// ---- comparers ----

int32_t TBaseComparer::ComparerAnsiChar(const void* a, const void* b)
{
  return Signe(Lire<uint8_t>(a), Lire<uint8_t>(b));
}
int32_t TBaseComparer::ComparerBoolean(const void* a, const void* b)
{
  return Signe(Lire<uint8_t>(a), Lire<uint8_t>(b));
}
int32_t TBaseComparer::ComparerByte(const void* a, const void* b)
{
  return Signe(Lire<uint8_t>(a), Lire<uint8_t>(b));
}
int32_t TBaseComparer::ComparerChar(const void* a, const void* b)
{
  return Signe(Lire<uint16_t>(a), Lire<uint16_t>(b));
}
int32_t TBaseComparer::ComparerWord(const void* a, const void* b)
{
  return Signe(Lire<uint16_t>(a), Lire<uint16_t>(b));
}
int32_t TBaseComparer::ComparerInteger(const void* a, const void* b)
{
  return Signe(Lire<int32_t>(a), Lire<int32_t>(b));
}
int32_t TBaseComparer::ComparerLongInt(const void* a, const void* b)
{
  return Signe(Lire<int32_t>(a), Lire<int32_t>(b));
}
int32_t TBaseComparer::ComparerCardinal(const void* a, const void* b)
{
  return Signe(Lire<uint32_t>(a), Lire<uint32_t>(b));
}
int32_t TBaseComparer::ComparerInt64(const void* a, const void* b)
{
  return Signe(Lire<int64_t>(a), Lire<int64_t>(b));
}
int32_t TBaseComparer::ComparerDate(const void* a, const void* b)
{
  return Signe(Lire<double>(a), Lire<double>(b));
}
int32_t TBaseComparer::ComparerDouble(const void* a, const void* b)
{
  return Signe(Lire<double>(a), Lire<double>(b));
}

int32_t TBaseComparer::ComparerReal(const void* a, const void* b)
{
  return SigneReel(Lire<double>(a), Lire<double>(b), std::memcmp(a, b, 8) == 0);
}
int32_t TBaseComparer::ComparerSingle(const void* a, const void* b)
{
  return SigneReel(Lire<float>(a), Lire<float>(b), std::memcmp(a, b, 4) == 0);
}
int32_t TBaseComparer::ComparerExtended(const void* a, const void* b)
{
  return SigneReel(static_cast<const TExtended*>(a)->Valeur(), static_cast<const TExtended*>(b)->Valeur(),
                   std::memcmp(a, b, 10) == 0);
}

int32_t TBaseComparer::ComparerMois(const void* a, const void* b)
{
  int32_t r = 0;
  kol::ComparerMois(Lire<TDateTime>(a), Lire<TDateTime>(b), r);
  return r;
}

int32_t TBaseComparer::ComparerShortString(const void* a, const void* b)
{
  int32_t r = 0;
  ComparerChainesSensiblesCasse(ShortStringEnChaine(a), ShortStringEnChaine(b), r);
  return r;
}
int32_t TBaseComparer::ComparerShortTexte(const void* a, const void* b)
{
  int32_t r = 0;
  ComparerTextes(ShortStringEnChaine(a), ShortStringEnChaine(b), r);
  return r;
}
int32_t TBaseComparer::ComparerString(const void* a, const void* b)
{
  int32_t r = 0;
  ComparerChainesSensiblesCasse(*static_cast<const QString*>(a), *static_cast<const QString*>(b), r);
  return r;
}
int32_t TBaseComparer::ComparerTexte(const void* a, const void* b)
{
  int32_t r = 0;
  ComparerTextes(*static_cast<const QString*>(a), *static_cast<const QString*>(b), r);
  return r;
}
int32_t TBaseComparer::ComparerTObject(const void* a, const void* b)
{
  return Signe(reinterpret_cast<uintptr_t>(Lire<const void*>(a)), reinterpret_cast<uintptr_t>(Lire<const void*>(b)));
}
int32_t TBaseComparer::ComparerTGUID(const void* a, const void* b)
{
  // The memory order of the original's GUID record: Data1, Data2, Data3 little-endian, then Data4.
  auto octets = [](const void* p) {
    const auto& g = *static_cast<const TGUID*>(p);
    std::array<uint8_t, 16> o{};
    qToLittleEndian<uint32_t>(g.data1, o.data());
    qToLittleEndian<uint16_t>(g.data2, o.data() + 4);
    qToLittleEndian<uint16_t>(g.data3, o.data() + 6);
    std::memcpy(o.data() + 8, g.data4, 8);
    return o;
  };
  const auto oa = octets(a), ob = octets(b);
  for (int i = 0; i < 16; ++i)
    if (oa[i] != ob[i]) return oa[i] < ob[i] ? -1 : 1;
  return 0;
}

TComparateur_ infos_champs::CalculerComparateur(const TInfoType* type, int32_t taille)
{
  if (!type) return nullptr;
  if (const auto* x = ExtensionDe(type); x && x->Comparateur) return x->Comparateur;
  switch (type->Genre) {
  case TGenreType::tkInteger:
    switch (taille) {
    case 1: return &TBaseComparer::ComparerByte;
    case 2: return &TBaseComparer::ComparerWord;
    // a Cardinal compares by value: above 2^31 after the small ones
    case 4:
      return type->Ordinal == TTypeOrdinal::otULong ? &TBaseComparer::ComparerCardinal
                                                    : &TBaseComparer::ComparerInteger;
    default: return nullptr;
    }
  case TGenreType::tkWChar: return &TBaseComparer::ComparerChar;
  case TGenreType::tkChar: return &TBaseComparer::ComparerAnsiChar;
  case TGenreType::tkEnumeration:
  case TGenreType::tkSet: return taille == 1 ? &TBaseComparer::ComparerByte : nullptr;
  case TGenreType::tkFloat:
    switch (type->Flottant) {
    case TTypeFlottant::ftDouble: return &TBaseComparer::ComparerReal;
    case TTypeFlottant::ftSingle: return &TBaseComparer::ComparerSingle;
    case TTypeFlottant::ftExtended: return &TBaseComparer::ComparerExtended;
    default: return nullptr;
    }
  case TGenreType::tkString: return &TBaseComparer::ComparerShortTexte;
  case TGenreType::tkClass: return &TBaseComparer::ComparerTObject;
  case TGenreType::tkUString: return &TBaseComparer::ComparerTexte;
  default: return nullptr;
  }
}

} // namespace kol

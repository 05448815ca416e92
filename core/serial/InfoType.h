#pragma once
// Run-time type information: what a formatter, a serialiser or a field description needs to know of a value it gets
// by address (kind, storage size, name, ordinal range, element type). One constant descriptor per type.
#include "core/object/Objet.h"
#include <QChar>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace kol {

struct TExtended;
struct TDateTime;

// Kinds of types, with the names the system's messages give them.
enum class TGenreType : uint8_t {
  tkUnknown,
  tkInteger,     // ordinal of 1, 2 or 4 bytes (TTypeOrdinal)
  tkChar,        // one-byte character
  tkEnumeration, // Min..Max, stored on Taille bytes (Boolean is one)
  tkFloat,       // TTypeFlottant
  tkString,      // short string
  tkSet,         // Element is the element type; Taille bytes
  tkClass,       // the variable holds a class reference (TClasse)
  tkMethod,
  tkWChar,   // one UTF-16 unit (QChar)
  tkLString, // ANSI string
  tkWString,
  tkVariant,
  tkArray, // static array
  tkRecord,
  tkInterface,
  tkInt64,
  tkDynArray, // Element is the element type; Tableau gives the operations
  tkUString,  // the system's string (QString)
  tkClassRef,
  tkPointer,
  tkProcedure,
};
const char* NomGenreType(TGenreType genre);

enum class TTypeOrdinal : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum class TTypeFlottant : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

// Operations on a dynamic array given by address (std::vector<T> here).
struct TOperationsTableau {
  std::size_t (*Longueur)(const void* tableau);
  void (*Redimensionner)(void* tableau, std::size_t n);
  void* (*Element)(void* tableau, std::size_t i);
};

struct TInfoType {
  TGenreType Genre = TGenreType::tkUnknown;
  const char* Nom = "";
  uint32_t Taille = 0;                              // storage size in bytes
  TTypeOrdinal Ordinal = TTypeOrdinal::otSLong;     // tkInteger, tkChar, tkEnumeration, tkWChar
  TTypeFlottant Flottant = TTypeFlottant::ftDouble; // tkFloat
  int64_t Min = 0, Max = 0;                         // ordinal range (enumeration, set element)
  const TInfoType* Element = nullptr;               // set and dynamic array element; nullptr when unknown
  const TOperationsTableau* Tableau = nullptr;      // tkDynArray
  TClasse Classe = nullptr;                         // tkClass: the declared class
  const void* Extension = nullptr;                  // free for richer descriptions (records, fields)

  QString NomType() const { return QString::fromLatin1(Nom); }
};

// The descriptor of T. Specialise TraitsInfoType<T> with `static const TInfoType* Info()` for further types.
template <class T, class = void>
struct TraitsInfoType;

template <class T>
const TInfoType* InfoTypeDe()
{
  return TraitsInfoType<T>::Info();
}

namespace detail {
template <class T>
constexpr TTypeOrdinal OrdinalDe()
{
  if constexpr (sizeof(T) == 1)
    return std::is_signed_v<T> ? TTypeOrdinal::otSByte : TTypeOrdinal::otUByte;
  else if constexpr (sizeof(T) == 2)
    return std::is_signed_v<T> ? TTypeOrdinal::otSWord : TTypeOrdinal::otUWord;
  else
    return std::is_signed_v<T> ? TTypeOrdinal::otSLong : TTypeOrdinal::otULong;
}
} // namespace detail

#define KOL_INFO_TYPE_DECLARER(T)                                                                                      \
  template <>                                                                                                          \
  struct TraitsInfoType<T> {                                                                                           \
    static const TInfoType* Info();                                                                                    \
  };
KOL_INFO_TYPE_DECLARER(bool)
KOL_INFO_TYPE_DECLARER(int8_t)
KOL_INFO_TYPE_DECLARER(uint8_t)
KOL_INFO_TYPE_DECLARER(int16_t)
KOL_INFO_TYPE_DECLARER(uint16_t)
KOL_INFO_TYPE_DECLARER(int32_t)
KOL_INFO_TYPE_DECLARER(uint32_t)
KOL_INFO_TYPE_DECLARER(int64_t)
KOL_INFO_TYPE_DECLARER(float)
KOL_INFO_TYPE_DECLARER(double)
KOL_INFO_TYPE_DECLARER(TExtended)
KOL_INFO_TYPE_DECLARER(TDateTime)
KOL_INFO_TYPE_DECLARER(QChar)
KOL_INFO_TYPE_DECLARER(QString)
KOL_INFO_TYPE_DECLARER(TClasse)

// An enumeration stored on sizeof(E) bytes, ordinals Min..Max.
template <class E>
TInfoType InfoTypeEnumeration(const char* nom, int64_t min, int64_t max)
{
  TInfoType t;
  t.Genre = TGenreType::tkEnumeration;
  t.Nom = nom;
  t.Taille = sizeof(E);
  t.Ordinal = detail::OrdinalDe<std::make_unsigned_t<std::underlying_type_t<E>>>();
  t.Min = min;
  t.Max = max;
  return t;
}

// The byte count of a set whose elements range over min..max.
constexpr uint32_t TailleEnsemble(int64_t min, int64_t max)
{
  auto bas = [](int64_t v) { return v - ((v % 8) + 8) % 8; };
  return uint32_t((bas(max) - bas(min)) / 8 + 1);
}

// A set of elements of the given ordinal type, stored in the system's byte form.
inline TInfoType InfoTypeEnsemble(const char* nom, const TInfoType* element)
{
  TInfoType t;
  t.Genre = TGenreType::tkSet;
  t.Nom = nom;
  t.Element = element;
  t.Min = element ? element->Min : 0;
  t.Max = element ? element->Max : 0;
  t.Taille = TailleEnsemble(t.Min, t.Max);
  return t;
}

// std::vector<T> as a dynamic array of T.
template <class T>
struct TraitsInfoType<std::vector<T>> {
  static const TInfoType* Info()
  {
    static const TOperationsTableau ops{
        [](const void* a) { return static_cast<const std::vector<T>*>(a)->size(); },
        [](void* a, std::size_t n) { static_cast<std::vector<T>*>(a)->resize(n); },
        [](void* a, std::size_t i) -> void* { return &(*static_cast<std::vector<T>*>(a))[i]; }};
    static const TInfoType info = [] {
      TInfoType t;
      t.Genre = TGenreType::tkDynArray;
      t.Nom = "array of";
      t.Taille = sizeof(void*);
      t.Element = InfoTypeDe<T>();
      t.Tableau = &ops;
      return t;
    }();
    return &info;
  }
};

} // namespace kol

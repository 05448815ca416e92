#include "core/serial/InfoType.h"
#include "core/object/DateTime.h"
#include "core/values/Extended.h"

namespace kol {

const char* NomGenreType(TGenreType genre)
{
  static const char* const noms[] = {"tkUnknown", "tkInteger",  "tkChar",    "tkEnumeration", "tkFloat",   "tkString",
                                     "tkSet",     "tkClass",    "tkMethod",  "tkWChar",       "tkLString", "tkWString",
                                     "tkVariant", "tkArray",    "tkRecord",  "tkInterface",   "tkInt64",   "tkDynArray",
                                     "tkUString", "tkClassRef", "tkPointer", "tkProcedure"};
  const auto i = std::size_t(genre);
  return i < std::size(noms) ? noms[i] : "tkUnknown";
}

namespace {

TInfoType Ordinal(TGenreType genre, const char* nom, uint32_t taille, TTypeOrdinal o, int64_t min, int64_t max)
{
  TInfoType t;
  t.Genre = genre;
  t.Nom = nom;
  t.Taille = taille;
  t.Ordinal = o;
  t.Min = min;
  t.Max = max;
  return t;
}

TInfoType Flottant(const char* nom, uint32_t taille, TTypeFlottant f)
{
  TInfoType t;
  t.Genre = TGenreType::tkFloat;
  t.Nom = nom;
  t.Taille = taille;
  t.Flottant = f;
  return t;
}

TInfoType Simple(TGenreType genre, const char* nom, uint32_t taille)
{
  TInfoType t;
  t.Genre = genre;
  t.Nom = nom;
  t.Taille = taille;
  return t;
}

} // namespace

#define KOL_INFO_TYPE_DEFINIR(T, expr)                                                                                 \
  const TInfoType* TraitsInfoType<T>::Info()                                                                           \
  {                                                                                                                    \
    static const TInfoType info = expr;                                                                                \
    return &info;                                                                                                      \
  }

using TK = TGenreType;
using OT = TTypeOrdinal;
KOL_INFO_TYPE_DEFINIR(bool, Ordinal(TK::tkEnumeration, "Boolean", 1, OT::otUByte, 0, 1))
KOL_INFO_TYPE_DEFINIR(int8_t, Ordinal(TK::tkInteger, "ShortInt", 1, OT::otSByte, INT8_MIN, INT8_MAX))
KOL_INFO_TYPE_DEFINIR(uint8_t, Ordinal(TK::tkInteger, "Byte", 1, OT::otUByte, 0, UINT8_MAX))
KOL_INFO_TYPE_DEFINIR(int16_t, Ordinal(TK::tkInteger, "SmallInt", 2, OT::otSWord, INT16_MIN, INT16_MAX))
KOL_INFO_TYPE_DEFINIR(uint16_t, Ordinal(TK::tkInteger, "Word", 2, OT::otUWord, 0, UINT16_MAX))
KOL_INFO_TYPE_DEFINIR(int32_t, Ordinal(TK::tkInteger, "Integer", 4, OT::otSLong, INT32_MIN, INT32_MAX))
KOL_INFO_TYPE_DEFINIR(uint32_t, Ordinal(TK::tkInteger, "Cardinal", 4, OT::otULong, 0, UINT32_MAX))
KOL_INFO_TYPE_DEFINIR(int64_t, Simple(TK::tkInt64, "Int64", 8))
KOL_INFO_TYPE_DEFINIR(float, Flottant("Single", 4, TTypeFlottant::ftSingle))
KOL_INFO_TYPE_DEFINIR(double, Flottant("Double", 8, TTypeFlottant::ftDouble))
KOL_INFO_TYPE_DEFINIR(TExtended, Flottant("Extended", 10, TTypeFlottant::ftExtended))
KOL_INFO_TYPE_DEFINIR(TDateTime, Flottant("TDateTime", 8, TTypeFlottant::ftDouble))
KOL_INFO_TYPE_DEFINIR(QChar, Ordinal(TK::tkWChar, "Char", 2, OT::otUWord, 0, UINT16_MAX))
KOL_INFO_TYPE_DEFINIR(QString, Simple(TK::tkUString, "string", sizeof(QString)))
KOL_INFO_TYPE_DEFINIR(TClasse, Simple(TK::tkClass, "TClass", sizeof(TClasse)))

} // namespace kol

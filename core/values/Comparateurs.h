#pragma once
// Three-way comparers of primitive values: each sets R to -1, 0 or 1 and answers whether the values differ, so that
// a comparison over several fields stops at the first field that differs.
#include "core/object/DateTime.h"
#include <QString>
#include <cstddef>
#include <cstdint>

class QCollatorSortKey;

namespace kol {

namespace detail {
template <class T>
inline bool Comparer3(T a, T b, int32_t& r) noexcept
{
  r = a < b ? -1 : (b < a ? 1 : 0);
  return r != 0;
}
} // namespace detail

inline bool ComparerEntiers(int32_t a, int32_t b, int32_t& r) noexcept
{
  return detail::Comparer3(a, b, r);
}
inline bool ComparerEntiersLongs(int32_t a, int32_t b, int32_t& r) noexcept
{
  return detail::Comparer3(a, b, r);
}
inline bool ComparerOctets(uint8_t a, uint8_t b, int32_t& r) noexcept
{
  return detail::Comparer3(a, b, r);
}
inline bool ComparerBooleens(uint8_t a, uint8_t b, int32_t& r) noexcept
{
  return detail::Comparer3(a, b, r);
}
inline bool ComparerMots(uint16_t a, uint16_t b, int32_t& r) noexcept
{
  return detail::Comparer3(a, b, r);
}
inline bool ComparerCardinaux(uint32_t a, uint32_t b, int32_t& r) noexcept
{
  return detail::Comparer3(a, b, r);
}
inline bool ComparerReels(double a, double b, int32_t& r) noexcept
{
  return detail::Comparer3(a, b, r);
}

// The first differing byte decides (unsigned).
bool ComparerZonesMemoire(const void* a, const void* b, std::size_t longueur, int32_t& r) noexcept;
// Case-insensitive, by the user's locale collation.
bool ComparerChaines(const QString& a, const QString& b, int32_t& r);
bool ComparerTextes(const QString& a, const QString& b, int32_t& r);
// Case-sensitive, by the user's locale collation.
bool ComparerChainesSensiblesCasse(const QString& a, const QString& b, int32_t& r);
// The collation key of a text under the collator of ComparerTextes (of ComparerChainesSensiblesCasse when
// ASensibleCasse): keys order texts as the comparer does, save that it puts the empty text before a non-empty one
// the collation ignores whole, whose keys are equal.
QCollatorSortKey CleCollation(const QString& a, bool ASensibleCasse);
// The bytes of that key (without its final zero) in ABuffer, ATaille bytes there; answers their count, which may be
// more than ATaille (then ask again with room for them). Compared byte by byte, then by length, they order texts as
// the keys do.
int32_t OctetsCollation(const QString& a, bool ASensibleCasse, uint8_t* ABuffer, int32_t ATaille);
// Equal within a relative tolerance of 1E-12 (at least 1E-12 absolute).
bool ComparerReelsArrondis(double a, double b, int32_t& r) noexcept;
// By year and month only.
bool ComparerMois(TDateTime a, TDateTime b, int32_t& r);

// The tolerance of ComparerReelsArrondis: |a - b| <= max(min(|a|, |b|) * 1E-12, 1E-12).
bool ReelsEgauxAvecTolerance(long double a, long double b) noexcept;

} // namespace kol

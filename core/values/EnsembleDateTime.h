#pragma once
// A set of dates: kept in ascending order without repeats, read by position.
#include "core/object/DateTime.h"
#include <algorithm>
#include <cstdint>
#include <vector>

namespace kol {

class TypeEnsembleDateTime {
public:
  void Vider() { FDates.clear(); }
  // False when the date was already held.
  bool Ajouter(TDateTime ADate)
  {
    const auto p = std::lower_bound(FDates.begin(), FDates.end(), ADate);
    if (p != FDates.end() && *p == ADate) return false;
    FDates.insert(p, ADate);
    return true;
  }
  // False when the date was not held.
  bool Retirer(TDateTime ADate)
  {
    const auto p = std::lower_bound(FDates.begin(), FDates.end(), ADate);
    if (p == FDates.end() || !(*p == ADate)) return false;
    FDates.erase(p);
    return true;
  }
  bool Contient(TDateTime ADate) const { return std::binary_search(FDates.begin(), FDates.end(), ADate); }
  int32_t Nombre() const { return int32_t(FDates.size()); }
  // Position 0 to Nombre() - 1; the zero date outside.
  TDateTime Date(int32_t APosition) const
  {
    return APosition >= 0 && APosition < Nombre() ? FDates[std::size_t(APosition)] : TDateTime();
  }
  friend bool operator==(const TypeEnsembleDateTime&, const TypeEnsembleDateTime&) = default;

private:
  std::vector<TDateTime> FDates;
};

} // namespace kol

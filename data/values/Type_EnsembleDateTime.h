#pragma once
// A set of dates, ascending and without repeats.
#include "core/object/DateTime.h"
#include <cstdint>
#include <vector>

namespace kol {

class TypeEnsembleDateTime {
public:
  void Vider() { FDates.clear(); }
  // False when the date was there already. NaN is no date: refused.
  bool Ajouter(TDateTime date);
  // False when the date was not there.
  bool Retirer(TDateTime date);
  bool Contient(TDateTime date) const;
  int32_t Nombre() const { return int32_t(FDates.size()); }
  // Positions 0 to Nombre() - 1, ascending dates; the zero date outside.
  TDateTime Date(int32_t position) const
  {
    return position >= 0 && position < Nombre() ? FDates[std::size_t(position)] : TDateTime();
  }
  void Reserver(int32_t nombre) { FDates.reserve(std::size_t(nombre)); }
  friend bool operator==(const TypeEnsembleDateTime&, const TypeEnsembleDateTime&) = default;

private:
  std::vector<TDateTime> FDates;
};

} // namespace kol

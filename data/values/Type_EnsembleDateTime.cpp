#include "data/values/Type_EnsembleDateTime.h"
#include <algorithm>
#include <cmath>

namespace kol {

bool TypeEnsembleDateTime::Ajouter(TDateTime date)
{
  if (std::isnan(date.Valeur)) return false;
  const auto i = std::lower_bound(FDates.begin(), FDates.end(), date);
  if (i != FDates.end() && *i == date) return false;
  FDates.insert(i, date);
  return true;
}

bool TypeEnsembleDateTime::Retirer(TDateTime date)
{
  const auto i = std::lower_bound(FDates.begin(), FDates.end(), date);
  if (i == FDates.end() || !(*i == date)) return false;
  FDates.erase(i);
  return true;
}

bool TypeEnsembleDateTime::Contient(TDateTime date) const
{
  return std::binary_search(FDates.begin(), FDates.end(), date);
}

} // namespace kol

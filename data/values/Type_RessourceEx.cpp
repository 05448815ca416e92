#include "data/values/Type_RessourceEx.h"

namespace kol {

namespace {

// 8 up to 7 entries, then half as much again.
int32_t CapaciteCroissance(int32_t ANombre)
{
  return ANombre <= 7 ? 8 : ANombre + ANombre / 2;
}

} // namespace

void TypeListeRessourceEx::AjouterRessourceEx(const TypeRessourceEx& ARessource)
{
  if (size_t(FCount) >= FItems.size()) FItems.resize(size_t(CapaciteCroissance(FCount)));
  FItems[size_t(FCount)] = ARessource;
  ++FCount;
}

} // namespace kol

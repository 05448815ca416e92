#include "core/serial/Comparaison.h"

namespace kol {

TypeResultatComparaison ComparerAdresses(const void* premier, const void* second, int32_t mode)
{
  const auto a = reinterpret_cast<uintptr_t>(premier);
  const auto b = reinterpret_cast<uintptr_t>(second);
  return AppliquerMode(a < b ? -1 : (a > b ? 1 : 0), mode);
}

namespace {
// No QueryInterface: asking would count, and free, an object that nobody references yet.
IComparable* Comparable(TObject* o)
{
  return dynamic_cast<IComparable*>(o);
}
} // namespace

TypeResultatComparaison ComparerObjets(TObject* premier, TObject* second, int32_t mode)
{
  if (auto* c = Comparable(premier)) return c->ComparerA(second, mode);
  if (auto* c = Comparable(second)) return -c->ComparerA(premier, mode);
  return ComparerAdresses(premier, second, mode);
}

} // namespace kol

#pragma once
// Three-way comparison of objects: by IComparable when one side has it, else by address.
#include "core/object/Objet.h"
#include <cstdint>

namespace kol {

// -1 (first before second), 0 (equal) or 1; mode 1 inverts the sign (descending order).
using TypeResultatComparaison = int32_t;

struct IComparable : virtual IInterface {
  KOL_IID("{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}");
  virtual TypeResultatComparaison ComparerA(TObject* autre, int32_t mode) = 0;

protected:
  ~IComparable() = default;
};

class TCustomComparable : public TObjetInterfacable, public virtual IComparable {
  KOL_CLASSE(TCustomComparable, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IComparable)
  using TObjetInterfacable::TObjetInterfacable;
  TypeResultatComparaison ComparerA(TObject* autre, int32_t mode) override = 0;
};

inline TypeResultatComparaison AppliquerMode(TypeResultatComparaison r, int32_t mode)
{
  return mode == 1 ? -r : r;
}

TypeResultatComparaison ComparerAdresses(const void* premier, const void* second, int32_t mode);
TypeResultatComparaison ComparerObjets(TObject* premier, TObject* second, int32_t mode);

} // namespace kol

#include "core/object/Guid.h"

namespace kol {

QString GuidEnTexte(const TGUID& g)
{
  return g.toString(QUuid::WithBraces).toUpper();
}

} // namespace kol

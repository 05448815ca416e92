#include "data/values/Type_AutorisationMarvik.h"

namespace kol {

void ConvertirAutorisationMarvik(const TypeNetAutorisationMarvikZRTAvant20& ASource, TypeAutorisationMarvik& ADest)
{
  ADest = ASource;
}

} // namespace kol

#include "data/values/Type_JoursSemaine.h"
#include "core/serial/Description.h"

namespace kol {

const TInfoType* TraitsInfoType<TypeJoursSemaine>::Info()
{
  static_assert(sizeof(TypeJoursSemaine) == 1);
  return InfoTypeFeuille<TypeJoursSemaine>(TGenreType::tkSet, "TypeJoursSemaine", 1, 1, [](TInfoType& t) {
    t.Element = InfoTypeDe<uint8_t>();
    t.Min = 0;
    t.Max = 6;
  });
}

} // namespace kol

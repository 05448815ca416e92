#include "data/values/Type_OrigineCreationLettreType.h"
#include "data/values/OrdinalVerifie.h"

namespace kol {

int32_t OrigineCreationLettreTypeVersOrdinal(TypeOrigineCreationLettreType AOrigine)
{
  return OrdinalVerifie(AOrigine);
}

} // namespace kol

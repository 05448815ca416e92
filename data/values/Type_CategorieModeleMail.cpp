#include "data/values/Type_CategorieModeleMail.h"
#include "data/values/OrdinalVerifie.h"

namespace kol {

int32_t CategorieModeleMailVersOrdinal(TypeCategorieModeleMail ACategorie)
{
  return OrdinalVerifie(ACategorie);
}

} // namespace kol

#include "data/values/OrdinalVerifie.h"
#include "core/object/Exception.h"

namespace kol {

KOL_RS(OrdinalVerifie_RS_ValeurHorsLimites, u"Valeur hors limites");

void LeverValeurHorsLimites()
{
  throw ERangeError(ChargerChaineRessource(OrdinalVerifie_RS_ValeurHorsLimites));
}

} // namespace kol

#pragma once
// The kind of an imported link: a division part of a class, or a component of a group; the school base associates each with its table.
#include "core/serial/Description.h"

namespace kol {

KOL_ENUMERATION(TypeGenreRelationRessourceGEP, uint8_t, (tgr_ClassePartie)(tgr_GroupeComposante))

} // namespace kol

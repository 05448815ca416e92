#pragma once
// The kinds of dish of a published canteen menu, and their captions.
#include "core/object/Ressources.h"
#include "core/serial/Description.h"
#include <QString>

namespace kol {

KOL_RS_DECLARER(Type_GenrePlat_RS_PlatEntree);
KOL_RS_DECLARER(Type_GenrePlat_RS_PlatPrincipal);
KOL_RS_DECLARER(Type_GenrePlat_RS_PlatAccompagnement);
KOL_RS_DECLARER(Type_GenrePlat_RS_PlatBoisson);
KOL_RS_DECLARER(Type_GenrePlat_RS_PlatDessert);
KOL_RS_DECLARER(Type_GenrePlat_RS_PlatFromage);

KOL_ENUMERATION(TypeGenrePlat, uint8_t, (Entree)(PlatPrincipal)(Accompagnement)(Boisson)(Dessert)(Fromage))

// The caption in the current language; the empty text for a value outside the kinds.
QString LibelleGenrePlat(TypeGenrePlat AGenre);

} // namespace kol

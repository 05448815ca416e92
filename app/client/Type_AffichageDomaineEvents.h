#pragma once
// The application's events that the displays of date domains follow: holidays or open days changed, the school
// year's dates changed (with the year's new domain), calendar weeks switched on or off. Fired through the
// application's multicast-events manager.
#include "core/object/Evenements.h"
#include "core/serial/Domaine.h"

namespace kol {

KOL_EVENEMENT(TJoursFeriesMettreAJourObjetDomaineEvent, void())
KOL_EVENEMENT(TReinitialiserDatesObjetDomaineEvent, void(const TypeDomaine& ADomaine))
KOL_EVENEMENT(TSemainesCalendairesMettreAJourObjetDomaineEvent, void())

} // namespace kol

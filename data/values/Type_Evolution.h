#pragma once
// The trend of a value between two periods, and its one-character text.
#include "core/serial/Description.h"
#include <QString>
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeEvolution, uint8_t, (Vide)(Hausse)(sTable)(Baisse))

// "+", "=" and "-"; any other text is no trend.
TypeEvolution EvolutionDepuisTexte(const QString& ATexte);
// Empty for no trend.
QString EvolutionVersTexte(TypeEvolution AEvolution);

} // namespace kol

#pragma once
// Which kind of report-card appreciation a family of ready-made texts serves.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(
    TypeGenreFamilleGenerique, uint8_t,
    (Comportement)(Progression)(Conseil)(Assiduite)(Autonomie)(Globale)(Demande)(Avis)(Decision)(CPE)(FG_Annuelle))
using TypeEnsembleGenresFamilleGenerique = TEnsemble<TypeGenreFamilleGenerique>;

} // namespace kol

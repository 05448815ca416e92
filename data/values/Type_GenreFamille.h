#pragma once
// The kinds of element a family of the school's own classification applies to.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeGenreFamille, uint8_t,
                (FAM_Aucun)(FAM_Classe)(FAM_Eleve)(FAM_Matiere)(FAM_Professeur)(FAM_Groupe)(FAM_Salle)(FAM_Cours))
using TypeGenresFamille = TEnsemble<TypeGenreFamille>;

} // namespace kol

#pragma once
// The kinds of right precisions: the right made precise, whom it is for and what it applies to; the base associates
// each beneficiary and object kind with the table that holds them.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeGenrePrecisionDroit, uint8_t, (GPD_ReservationSalleHebdo)(GPD_SuppressionCours))
KOL_ENUMERATION(TypeGenrePrecisionDroitPour, uint8_t,
                (GPDP_GroupeUtilisateur)(GPDP_Utilisateur)(GPDP_ProfilProfesseur)(GPDP_Professeur))
KOL_ENUMERATION(TypeGenrePrecisionDroitSur, uint8_t, (GPDS_Cours)(GPDS_Salle))

} // namespace kol

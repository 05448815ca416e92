#pragma once
// The day-arrangement preferences the timetable optimisation can honour for a class or a teacher.
#include "core/object/Ressources.h"
#include "core/serial/Description.h"
#include <array>
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypePrefAmenagementOptim, uint8_t, (paoAucune)(paoMatin)(paoAprem)(paoRepartir)(paoCondenser))

KOL_RS_DECLARER(Type_PrefOptimAmenagement_RS_Aucune);
KOL_RS_DECLARER(Type_PrefOptimAmenagement_RS_Matin);
KOL_RS_DECLARER(Type_PrefOptimAmenagement_RS_Aprem);
KOL_RS_DECLARER(Type_PrefOptimAmenagement_RS_Repartir);
KOL_RS_DECLARER(Type_PrefOptimAmenagement_RS_Condenser);

// By value.
extern const std::array<const TChaineRessource*, 5> LibellesPrefAmenagementOptim;

} // namespace kol

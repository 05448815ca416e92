#pragma once
// How the average of a pupil, a class or a group is rounded.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

// Its own namespace: the core's real-to-integer helpers have a TypeArrondi of their own.
namespace type_arrondi {
KOL_ENUMERATION(
    TypeArrondi, uint8_t,
    (PasDArrondi)(DemiPointSuperieur)(PointSuperieur)(DixiemePointSuperieur)(DemiPointLePlusProche)(PointLePlusProche)(DixiemePointLePlusProche))
} // namespace type_arrondi

} // namespace kol

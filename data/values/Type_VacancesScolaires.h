#pragma once
// Zones of the official school holidays and the holiday periods read for one of them.
#include "core/object/DateTime.h"
#include "core/serial/Description.h"
#include <QString>
#include <cstdint>
#include <vector>

namespace kol {

KOL_ENUMERATION(TypeZoneDeVacances, uint8_t,
                (ZoneNulle)(ZoneA)(ZoneB)(ZoneC)(ZoneCorse)(ZoneGuadeloupe)(ZoneMartinique)(ZoneGuyane)(ZoneReunion)(
                    ZoneMayotte)(ZoneCaledonie)(ZonePolynesie)(ZoneStPierreMiquelon)(ZoneWallisFutuna))

// The zone's label in the holidays file; empty for ZoneNulle.
QString LibelleZoneDeVacances(TypeZoneDeVacances zone);

struct TypePlageVacances {
  TDateTime DateDebut;
  TDateTime DateFin;
  friend bool operator==(const TypePlageVacances&, const TypePlageVacances&) = default;
};
using TypeTableauVacancesScolaires = std::vector<TypePlageVacances>;

} // namespace kol

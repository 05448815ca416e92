#pragma once
// Enumerations stored as Integers by the records that the suite's products share: a value goes in only through
// OrdinalVerifie, and comes back only through ValeurDeLOctetBas, both refusing a value outside the type.
#include "core/object/Ressources.h"
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_RS_DECLARER(OrdinalVerifie_RS_ValeurHorsLimites);

// Raises ERangeError "Valeur hors limites".
[[noreturn]] void LeverValeurHorsLimites();

// The ordinal of a value of E (one byte); ERangeError when it lies outside E.
template <EnumerationDecrite E>
int32_t OrdinalVerifie(E AValeur)
{
  const auto o = uint8_t(AValeur);
  if (o >= NombreValeurs<E>) LeverValeurHorsLimites();
  return o;
}

// The value of E that a stored Integer holds in its low byte; ERangeError when that byte names no value of E (the
// Integer comes from a file or a peer).
template <EnumerationDecrite E>
E ValeurDeLOctetBas(int32_t AOrdinal)
{
  const auto o = uint8_t(uint32_t(AOrdinal) & 0xFFu);
  if (o >= NombreValeurs<E>) LeverValeurHorsLimites();
  return E(o);
}

} // namespace kol

#pragma once
// Injectable sources of time, randomness and new GUIDs: the system clock, the system's cryptographic generator and
// the system's GUID generator by default; tests and the demo generator put fixed or seeded sources in their place.
#include "core/object/Guid.h"
#include "core/object/DateTime.h"
#include <QDateTime>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace kol {

using TSourceHorloge = std::function<QDateTime()>;
using TSourceAleatoire = std::function<void(void* destination, size_t longueur)>;
using TSourceGuid = std::function<TGUID()>;

// An empty function restores the system's source.
void DefinirSourceHorloge(TSourceHorloge source);
void DefinirSourceAleatoire(TSourceAleatoire source);
void DefinirSourceGuid(TSourceGuid source);

// Local date and time now.
QDateTime MaintenantQ();
TDateTime Maintenant();

// Unpredictable bytes (fit for keys, vectors and codes). Raises EOSError when the generator fails.
void OctetsAleatoires(void* destination, size_t longueur);
uint32_t Aleatoire32();
// True while no source is injected: callers that draw ahead from the system's generator may do so only then.
bool SourceAleatoireSysteme();

// A new GUID.
TGUID NouveauGuid();

} // namespace kol

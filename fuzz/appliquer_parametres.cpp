// Fuzz target: received modifications of the settings blocks (grid, year, labels, marking, forecast, resources),
// decoded from the bytes and applied; each is applied or refused with its message, a refused one changes nothing, what
// the forecast and resource blocks send on replays to the same state, and what the screens read stays in bounds.
#include "data/testing/ParametresFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  kol::data_test::AppliquerModificationsDepuisOctets(data, taille);
  return 0;
}

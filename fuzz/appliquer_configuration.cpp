// Fuzz target: received modifications of the configuration block, decoded from the bytes and applied; each is applied
// or refused with its message, a refused one changes nothing, what an applied one sends replays to the same state with
// no echo, and the closed weeks stay weeks a domain holds.
#include "data/testing/ParametresFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  kol::data_test::AppliquerModificationsConfigurationDepuisOctets(data, taille);
  return 0;
}

// Fuzz target: an identity image received in a modification of the identity block: a bitmap file within bounds,
// decoded under an allocation limit, is kept and replays to the same state; anything else is refused as a whole.
#include "data/testing/ParametresFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  kol::data_test::AppliquerImageIdentiteDepuisOctets(data, taille);
  return 0;
}

// Fuzz target: received modifications of the grid, year, label and marking settings, decoded from the bytes and
// applied; each is applied or refused with its message, and what the screens read afterwards stays in bounds.
#include "data/testing/ParametresFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  kol::data_test::AppliquerModificationsDepuisOctets(data, taille);
  return 0;
}

// Fuzz target: the users-base file in its older layout. Every input is read whole or refused with a message and
// nothing created.
#include "data/testing/BaseUtilisateursFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  kol::data_test::LireBaseUtilisateursDepuisOctets(data, taille);
  return 0;
}

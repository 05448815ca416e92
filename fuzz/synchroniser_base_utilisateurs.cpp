// Fuzz target: a users base received by a client, read then taken over by a live base holding articles of the same
// idents, names and logins. The live base ends holding only what was received, every assignment naming live articles.
#include "data/testing/BaseUtilisateursFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  kol::data_test::SynchroniserBaseUtilisateursDepuisOctets(data, taille);
  return 0;
}

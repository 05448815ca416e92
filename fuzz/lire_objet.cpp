// Fuzz target: see fuzz/LectureFuzz.h.
#include "net/testing/LectureFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  kol::fuzz::LireObjets(data, taille);
  return 0;
}

// Fuzz target: what a peer sends during a stream transfer: pieces, stream descriptions, orders and stream-information
// objects made by class name, and compressed streams.
#include "net/testing/LectureMorceauFlux.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  kol::fuzz::LireMorceauFlux(data, taille);
  return 0;
}

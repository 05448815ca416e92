// Fuzz target: a whole base read from an aggregated stream whose files are in the base-file container, so that the
// stream's own version rebuilds the base's tables and files in the middle of the read; whatever the bytes, the read
// ends with no read under way and the base's files closed.
#include "LectureBaseFuzz.h"

using namespace kol;
using namespace kol::netbase_test;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  // The first byte chooses between a base that already has the program's files and one that has none yet.
  const bool baseVide = size > 0 && (data[0] & 1);
  kol::fuzz::LireBaseAgglomeree(NouvelleInterface<IPersonnalisationNetBase, kol::fuzz::TPersonnalisationConteneur>(),
                                baseVide, size > 0 ? data + 1 : data, size > 0 ? size - 1 : 0);
  return 0;
}

// Fuzz target: a whole base read from an aggregated stream (one stream value per file of the base) into a small net
// base; whatever the bytes, the read ends with the base's files given back their own objects and no read under way.
#include "LectureBaseFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  using namespace kol;
  kol::fuzz::LireBaseAgglomeree(NouvelleInterface<IPersonnalisationNetBase, netbase_test::TPersonnalisationEssai>(),
                                true, data, size);
  return 0;
}

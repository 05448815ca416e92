// Linked into every fuzz target: the program's world before the first input.
#include "core/object/Demarrage.h"
#include "net/ModulesNet.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  kol::DemarrerUneFois(kol::ModulesCoreEtNet());
  return 0;
}

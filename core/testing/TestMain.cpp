// Test main: the platform's test world, with the program's unit initialisations before the tests and their
// finalisations after.
#include "core/object/Modules.h"
#include "platform/testing/Essais.h"

namespace kol {
std::vector<TModule> ModulesDuProgramme(); // generated per test binary
}

int main(int argc, char** argv)
{
  return kol::LancerEssais(
      argc, argv, [] { kol::InitialiserModules(kol::ModulesDuProgramme()); }, [] { kol::FinaliserModules(); });
}

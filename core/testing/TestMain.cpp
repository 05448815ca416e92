// Test main: the platform's test world, then the program's one start-up around the tests.
#include "core/object/Demarrage.h"
#include "platform/testing/Essais.h"
#include <gtest/gtest.h>

namespace kol {
std::vector<TModule> ModulesDuProgramme(); // generated per test binary
}

int main(int argc, char** argv)
{
  return kol::LancerEssais(argc, argv, [](int& argc, char** argv) {
    const kol::TDemarrage demarrage(argc, argv, kol::ModulesDuProgramme());
    return RUN_ALL_TESTS();
  });
}

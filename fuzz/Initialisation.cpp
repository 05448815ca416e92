// Linked into every fuzz target: the program's world before the first input.
#include "core/object/Modules.h"
#include <QCoreApplication>
#include <cstdint>

namespace kol {
const std::vector<TModule>& ModulesNet();
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  static int argc = 1;
  static char nom[] = "fuzz";
  static char* argv[] = {nom, nullptr};
  static QCoreApplication app(argc, argv);
  std::vector<kol::TModule> modules = kol::ModulesCore();
  for (const kol::TModule& m : kol::ModulesNet()) modules.push_back(m);
  kol::InitialiserModules(modules);
  return 0;
}

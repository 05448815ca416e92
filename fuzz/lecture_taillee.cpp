// Fuzz target: see fuzz/LectureFuzz.h.
#include "core/object/Modules.h"
#include "fuzz/LectureFuzz.h"
#include <QCoreApplication>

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  kol::fuzz::LecturesTaillees(data, taille);
  return 0;
}

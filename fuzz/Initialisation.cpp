// Linked into every fuzz target: the program's world before the first input.
#include "net/ModulesNet.h"
#include <QCoreApplication>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  static int argc = 1;
  static char nom[] = "fuzz";
  static char* argv[] = {nom, nullptr};
  static QCoreApplication app(argc, argv);
  kol::InitialiserModulesCoreEtNet();
  return 0;
}

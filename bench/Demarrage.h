#pragma once
// What every benchmark program needs before its first measure: the Qt application object and the start-up
// registrations of the core and network libraries.
#include "core/object/Modules.h"
#include <QCoreApplication>
#include <vector>

namespace kol {
const std::vector<TModule>& ModulesNet();

inline void DemarrerBanc()
{
  static bool fait = false;
  if (fait) return;
  fait = true;
  static int argc = 1;
  static char nom[] = "bench";
  static char* argv[] = {nom, nullptr};
  static QCoreApplication app(argc, argv);
  std::vector<TModule> modules = ModulesCore();
  for (const TModule& m : ModulesNet()) modules.push_back(m);
  InitialiserModules(modules);
}
} // namespace kol

#pragma once
// What every benchmark program needs before its first measure: the program's start-up with the core and network
// libraries (or the modules it names), the user's French locale (text keys are compared as French collation compares
// them), and the end of its units after the runs.
#include "core/object/Demarrage.h"
#include "net/ModulesNet.h"
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace kol {
inline void DemarrerBanc()
{
  DemarrerUneFois(ModulesCoreEtNet());
}

// The main of a benchmark program.
inline int ExecuterBancs(int argc, char** argv, const std::vector<TModule>& AModules = ModulesCoreEtNet())
{
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  setenv("LANG", "fr_FR.UTF-8", 1);
  const TDemarrage demarrage(argc, argv, AModules);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
} // namespace kol

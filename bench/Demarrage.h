#pragma once
// What every benchmark program needs before its first measure: the Qt application object and the start-up
// registrations of the core and network libraries.
#include "net/ModulesNet.h"
#include <QCoreApplication>

namespace kol {
inline void DemarrerBanc()
{
  static bool fait = false;
  if (fait) return;
  fait = true;
  static int argc = 1;
  static char nom[] = "bench";
  static char* argv[] = {nom, nullptr};
  static QCoreApplication app(argc, argv);
  InitialiserModulesCoreEtNet();
}
} // namespace kol

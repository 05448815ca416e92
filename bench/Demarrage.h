#pragma once
// What every benchmark program needs before its first measure: the program's start-up with the core and network
// libraries.
#include "core/object/Demarrage.h"
#include "net/ModulesNet.h"

namespace kol {
inline void DemarrerBanc()
{
  DemarrerUneFois(ModulesCoreEtNet());
}
} // namespace kol

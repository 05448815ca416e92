#pragma once
// Start-up of a program linked with the core and net libraries.
#include "core/object/Modules.h"
#include <vector>

namespace kol {

// Units of the net library that declare something at start-up, in dependency order.
const std::vector<TModule>& ModulesNet();
// The core's units, then the net library's: the start-up of a program linked with both.
std::vector<TModule> ModulesCoreEtNet();

} // namespace kol

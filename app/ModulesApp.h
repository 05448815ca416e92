#pragma once
// Start-up of a program linked with the application library.
#include "core/object/Modules.h"
#include <vector>

namespace kol {

// Units of the application library that set something up at load, in dependency order.
const std::vector<TModule>& ModulesApp();
// The core's units, the net library's, then the application's.
std::vector<TModule> ModulesClient();

} // namespace kol

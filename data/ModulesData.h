#pragma once
// Start-up of a program linked with the school data library.
#include "core/object/Modules.h"
#include <vector>

namespace kol {

// Units of the data library that declare something at start-up, in dependency order.
const std::vector<TModule>& ModulesData();

} // namespace kol

#include "core/object/Modules.h"

namespace kol {

// Units of the core library that declare something at start-up, in dependency order.
const std::vector<TModule>& ModulesCore()
{
  static const std::vector<TModule> modules = {
  };
  return modules;
}

} // namespace kol

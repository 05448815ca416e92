#include "core/object/Modules.h"

namespace kol {

// Units of the net library that declare something at start-up, in dependency order.
const std::vector<TModule>& ModulesNet()
{
  static const std::vector<TModule> modules = {
  };
  return modules;
}

} // namespace kol

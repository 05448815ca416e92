#include "data/ModulesData.h"

namespace kol {

const std::vector<TModule>& ModulesData()
{
  static const std::vector<TModule> modules = {};
  return modules;
}

} // namespace kol

#include "data/ModulesData.h"
#include "data/values/Times.h"

namespace kol {

const std::vector<TModule>& ModulesData()
{
  static const std::vector<TModule> modules = {
      {"Times", &InitialiserTimes, nullptr},
  };
  return modules;
}

} // namespace kol

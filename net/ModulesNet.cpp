#include "core/object/Modules.h"

namespace kol {

void InitialiserCryptographieMS();
void FinaliserTraceSimple();
void FinaliserRegistre();

// Units of the net library that declare something at start-up, in dependency order.
const std::vector<TModule>& ModulesNet()
{
  static const std::vector<TModule> modules = {
    {"CryptographieMS", &InitialiserCryptographieMS, nullptr},
    {"TraceSimple", nullptr, &FinaliserTraceSimple},
    {"ObjRegistre", nullptr, &FinaliserRegistre},
  };
  return modules;
}

} // namespace kol

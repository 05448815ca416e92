#pragma once
// The "lycée" takes tens of seconds to make under the sanitizers: the tests of one run that only read it share one.
#include "data/base/BaseXiKol.h"
#include "server/demo/EcoleDemo.h"
#include <memory>

namespace kol::demo {

// Made at the first call, seed 1; a test must not change it.
inline TBaseXiKol& LyceeDemoPartage()
{
  static const std::unique_ptr<TBaseXiKol> lycee = CreerEcoleDemo(TypeEcoleDemo::Lycee, 1);
  return *lycee;
}

} // namespace kol::demo

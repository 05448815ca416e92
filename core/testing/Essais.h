#pragma once
// Small helpers shared by the test binaries.
#include "core/object/Exception.h"
#include <QString>
#include <functional>

namespace kol::essai {

// The message of the exception of class E that f raises; "pas d'exception" when it raises none (others pass through).
template <class E = Exception>
QString MessageDe(const std::function<void()>& f)
{
  try {
    f();
  } catch (const E& e) {
    return e.Message();
  }
  return QStringLiteral("pas d'exception");
}

} // namespace kol::essai

#pragma once
// The school base: the in-memory base whose tables the school's network tables convert into. Its tables, settings
// blocks and queries are the school data layer's; the network tables only need to recognise it.
#include "core/xi/BaseXi.h"

namespace kol {

class TBaseXiBri : public TBaseXi {
  KOL_CLASSE(TBaseXiBri, TBaseXi)

protected:
  using TBaseXi::TBaseXi;
};

} // namespace kol

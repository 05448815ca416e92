#pragma once
// The end date of a period that has no end: 2^63 days, far beyond any integer conversion, so code that turns a date
// into a count goes through the checked helpers of core/values/Arithmetique.h.
#include "core/object/DateTime.h"

namespace kol {

inline constexpr TDateTime DateFinOuverte{9223372036854775808.0};

} // namespace kol

#pragma once
// A GUID as a field of a table's record: the original's 16-byte record, compared in its memory order and written
// as a GUID by the formatters. Included by every record that holds one.
#include "core/object/Guid.h"
#include "core/serial/Description.h"

namespace kol {

template <>
struct TraitsInfoType<TGUID, void> {
  static const TInfoType* Info();
};

} // namespace kol

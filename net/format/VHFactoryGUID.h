#pragma once
// New GUIDs as values, in registry form, or as bare hexadecimal in storage byte order.
#include "core/object/Objet.h"
#include <QString>

namespace kol {

class TVHFactoryGUID : public TObject {
  KOL_CLASSE(TVHFactoryGUID, TObject)
  static TGUID CreateTGUID();
  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
  static QString CreateGUID();
  // 32 upper-case digits of the 16 bytes in storage order (the first three fields little-endian).
  static QString CreateGUIDHexa();
  static QString GUIDEnHexa(const TGUID& g);
};

} // namespace kol

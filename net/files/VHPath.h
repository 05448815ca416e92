#pragma once
// Path helpers. Paths keep the original's "\" separators; "/" is accepted too and used at the disk boundary.
#include "core/object/Singleton.h"
#include <QString>

namespace kol {

class TPath : public TClasseNonInstanciable {
public:
  TPath() = delete;
  // ADirectory + "\" + AFileName, unless the folder is empty or the name is already rooted (a drive, "\\",
  // or "/"); with AExpand, made absolute against the current folder.
  static QString Make(const QString& ADirectory, const QString& AFileName, bool AExpand = false);
  static bool Exists(const QString& APath);
  // Wildcard ("*", "?") comparison, A to Z ignoring case.
  static bool Correspondent(const QString& APath1, const QString& APath2);
  // "%NAME%" replaced by the environment variable when it is defined.
  static QString SubstituerVariablesDEnvironnement(const QString& APath);
  static QString RepertoireTemporaire();
};

} // namespace kol

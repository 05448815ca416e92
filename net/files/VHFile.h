#pragma once
// File helpers: existence, deletion, comparison, times, sizes, names.
#include "core/object/DateTime.h"
#include "core/object/Singleton.h"
#include <QString>
#include <cstdint>

namespace kol {

class TFile : public TClasseNonInstanciable {
public:
  TFile() = delete;
  static bool Delete(const QString& APath);
  static bool Exists(const QString& APath);
  static bool SameFile(const QString& APath1, const QString& APath2);
  static TDateTime CreationTime(const QString& APath);
  static TDateTime LastWriteTime(const QString& APath);
  static int64_t GetSize(const QString& APath);
  static QString ReplaceIllegalChars(const QString& APath, const QString& AReplaceTo,
                                     const QString& AExtraIllegal = QString());
  static QString ExactFileCase(const QString& APath);
  static QString ExpandName(const QString& APath);
  static void ModifierDateDeCreationDuFichier(const QString& ANomFichier, TDateTime aDateCreation);
  static bool DroitReelDEcrireDansRepertoire(const QString& APathRep);
  static bool EstCheminUNC(const QString& APathRep);
  // Creates a new file (mode 0600) in the folder (the temporary folder when empty) and answers its name; with an
  // extension, the file is removed and the name's extension replaced.
  static QString NomFichierTemporaire(const QString& APathRep, const QString& APrefixe,
                                      const QString& AExtension = QString());
};

} // namespace kol

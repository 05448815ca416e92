#pragma once
// Folder utilities. Masks are the system's wildcards ("*.*" is every name), compared without regard to case; nothing
// here follows a symbolic link into another folder: a link is copied as nothing and deleted as a link.
#include "core/object/Singleton.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace kol {

// The special folders asked by number; each stands for one of the user's folders here.
namespace CSIDL {
constexpr int32_t PERSONAL = 0x05;
constexpr int32_t DESKTOPDIRECTORY = 0x10;
constexpr int32_t APPDATA = 0x1A;
constexpr int32_t LOCAL_APPDATA = 0x1C;
constexpr int32_t COMMON_APPDATA = 0x23;
} // namespace CSIDL

class TDirectory : public TClasseNonInstanciable {
public:
  TDirectory() = delete;
  // Advances a progress by one step.
  using TProgression = std::function<void()>;

  static bool CreateDirectory(const QString& chemin);
  // Existing files are kept; the answer is always False.
  static bool CopyDirectory(const QString& source, const QString& destination, bool avecDossiersVides,
                            const TProgression& progression = {});
  static bool DeleteContent(const QString& chemin, const QString& filtre);
  static bool Delete(const QString& chemin, bool recursif);
  static bool Exists(const QString& chemin);
  static QStringList GetDirectories(const QString& chemin);
  static QStringList GetFiles(const QString& chemin, const QString& masque, bool fichiersSeulement);
  static int32_t FilesCount(const QString& chemin);
  static int32_t AllFilesCount(const QString& chemin, const QString& filtre, bool avecSousDossiers);
  // Empty when the folder has no counterpart here. The handle of the owner window is not used.
  static void SpecialFolder(int32_t csidl, uintptr_t fenetre, QString& chemin);
};

// Deletes a file, or a link of any kind in its place as a link; a real folder stays. False when something stays.
bool SupprimerFichierOuLien(const QString& chemin);

} // namespace kol

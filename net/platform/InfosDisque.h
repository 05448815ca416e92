#pragma once
// The state and kind of the drive that holds a path. A "drive" here is the mount point of the path.
#include "core/object/Objet.h"
#include "core/object/Ressources.h"
#include <QString>
#include <cstdint>

namespace kol {

KOL_RS_DECLARER(DisqueVolumeInformations_RS_Inconnu);

enum class EDiskStatus : uint8_t {
  DS_UnKnown,
  DS_Success,
  DS_FileNotFound,
  DS_PathNotFound,
  DS_DriveIsInvalid,
  DS_DiskHasFiles,
  DS_DiskIsEmpty,
  DS_NoDiskInDrive,
  DS_DiskIsUnAccessible,
  DS_DiskIsFull,
  DS_DiskIsCorrupted,
  DS_DiskIsUnFormatted,
  DS_DiskIsWriteProtected,
  DS_NetworkUnReachable
};

// The system's drive kinds.
enum : uint32_t {
  DRIVE_UNKNOWN = 0,
  DRIVE_NO_ROOT_DIR = 1,
  DRIVE_REMOVABLE = 2,
  DRIVE_FIXED = 3,
  DRIVE_REMOTE = 4,
  DRIVE_CDROM = 5,
  DRIVE_RAMDISK = 6
};

class TDisqueInfos : public TObject {
  KOL_CLASSE(TDisqueInfos, TObject)
  explicit TDisqueInfos(const QString& cheminOuLecteur);
  const QString& Lecteur() const { return FStrLecteur; }

  EDiskStatus GetStatutDisque(QString* message = nullptr) const;
  uint32_t GetTypeDisque() const;
  bool LeDisqueEstPret(QString* message = nullptr) const;

  static EDiskStatus GetStatutDisque(const QString& chemin, bool aEstUnLecteur, QString* message = nullptr);
  static uint32_t GetTypeDisque(const QString& chemin, bool aEstUnLecteur);
  static bool LeDisqueEstPret(const QString& chemin, bool aEstUnLecteur, QString* message = nullptr);

  // The mount point holding an absolute path (the path itself need not exist); empty for a relative path.
  static QString LecteurDe(const QString& chemin);

private:
  QString FStrLecteur;
};

} // namespace kol

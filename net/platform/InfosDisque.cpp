#include "net/platform/InfosDisque.h"
#include "core/object/Format.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace kol {

KOL_RS(DisqueVolumeInformations_RS_Inconnu, u"Le disque est dans un état indéterminé.");

namespace {

EDiskStatus StatutDErrno(int e)
{
  switch (e) {
  case ENOENT: return EDiskStatus::DS_PathNotFound;
  case ENOTDIR: return EDiskStatus::DS_PathNotFound;
  case ENOMEDIUM: return EDiskStatus::DS_NoDiskInDrive;
  case EACCES:
  case EPERM: return EDiskStatus::DS_DiskIsUnAccessible;
  case ENOSPC:
  case EDQUOT: return EDiskStatus::DS_DiskIsFull;
  case ENETUNREACH:
  case ENETDOWN:
  case EHOSTUNREACH:
  case ECONNABORTED: return EDiskStatus::DS_NetworkUnReachable;
  case EIO:
  case EUCLEAN: return EDiskStatus::DS_DiskIsCorrupted;
  case EMEDIUMTYPE:
  case ENODEV: return EDiskStatus::DS_DiskIsUnFormatted;
  case EROFS: return EDiskStatus::DS_DiskIsWriteProtected;
  default: return EDiskStatus::DS_UnKnown;
  }
}

QString AvecSeparateur(const QString& s)
{
  return s.endsWith(u'/') ? s : s + u'/';
}

} // namespace

QString TDisqueInfos::LecteurDe(const QString& chemin)
{
  if (chemin.isEmpty() || !QDir::isAbsolutePath(chemin)) return {};
  QString courant = QDir::cleanPath(chemin);
  // The nearest existing folder, then up while the device stays the same.
  struct stat st {};
  while (::stat(QFile::encodeName(courant).constData(), &st) != 0) {
    if (courant == u'/') return courant;
    courant = QFileInfo(courant).absolutePath();
  }
  const dev_t dev = st.st_dev;
  while (courant != u'/') {
    const QString parent = QFileInfo(courant).absolutePath();
    struct stat sp {};
    if (::stat(QFile::encodeName(parent).constData(), &sp) != 0 || sp.st_dev != dev) break;
    courant = parent;
  }
  return courant;
}

TDisqueInfos::TDisqueInfos(const QString& cheminOuLecteur) : FStrLecteur(LecteurDe(cheminOuLecteur)) {}

EDiskStatus TDisqueInfos::GetStatutDisque(QString* message) const
{
  return GetStatutDisque(FStrLecteur, true, message);
}

EDiskStatus TDisqueInfos::GetStatutDisque(const QString& chemin, bool aEstUnLecteur, QString* message)
{
  const QString lecteur = aEstUnLecteur ? chemin : LecteurDe(chemin);
  EDiskStatus r;
  int erreur = 0;
  if (lecteur.isEmpty()) {
    erreur = ENOENT;
    r = EDiskStatus::DS_PathNotFound;
  } else if (DIR* d = ::opendir(QFile::encodeName(lecteur).constData())) {
    r = EDiskStatus::DS_DiskIsEmpty;
    errno = 0;
    while (dirent* e = ::readdir(d)) {
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
        r = EDiskStatus::DS_DiskHasFiles;
        break;
      }
    }
    ::closedir(d);
  } else {
    erreur = errno;
    r = StatutDErrno(erreur);
  }
  if (message) {
    message->clear();
    if (erreur != 0) {
      const QString texte = r == EDiskStatus::DS_UnKnown ? ChargerChaineRessource(DisqueVolumeInformations_RS_Inconnu)
                                                         : QString::fromLocal8Bit(std::strerror(erreur));
      *message = texte + Format(QStringLiteral(" (%s)"), {AvecSeparateur(lecteur)});
    }
  }
  return r;
}

uint32_t TDisqueInfos::GetTypeDisque() const
{
  return GetTypeDisque(FStrLecteur, true);
}

uint32_t TDisqueInfos::GetTypeDisque(const QString& chemin, bool aEstUnLecteur)
{
  const QString lecteur = aEstUnLecteur ? chemin : LecteurDe(chemin);
  struct statfs s {};
  if (lecteur.isEmpty() || ::statfs(QFile::encodeName(lecteur).constData(), &s) != 0) return DRIVE_NO_ROOT_DIR;
  switch (static_cast<unsigned long>(s.f_type)) {
  case 0x6969:     // NFS
  case 0xFF534D42: // CIFS
  case 0xFE534D42: // SMB2
  case 0x517B:     // SMB
    return DRIVE_REMOTE;
  case 0x9660:     // ISO 9660
  case 0x15013346: // UDF
    return DRIVE_CDROM;
  case 0x01021994: // tmpfs
  case 0x858458F6: // ramfs
    return DRIVE_RAMDISK;
  default: return DRIVE_FIXED;
  }
}

bool TDisqueInfos::LeDisqueEstPret(QString* message) const
{
  return LeDisqueEstPret(FStrLecteur, true, message);
}

bool TDisqueInfos::LeDisqueEstPret(const QString& chemin, bool aEstUnLecteur, QString* message)
{
  switch (GetStatutDisque(chemin, aEstUnLecteur, message)) {
  case EDiskStatus::DS_Success:
  case EDiskStatus::DS_FileNotFound:
  case EDiskStatus::DS_DiskHasFiles:
  case EDiskStatus::DS_DiskIsEmpty:
  case EDiskStatus::DS_DiskIsFull: return true;
  default: return false;
  }
}

} // namespace kol

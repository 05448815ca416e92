#include "platform/files/FichierPartage.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kol::platform {

namespace {
// Lock bytes far beyond any content: who reads, who writes, who denies reading, who denies writing.
constexpr off_t kBase = off_t(0x7FFFFFFF00000000LL);
constexpr off_t kLecture = kBase, kEcriture = kBase + 1, kRefusLecture = kBase + 2, kRefusEcriture = kBase + 3;

bool Verrouiller(int fd, off_t octet)
{
  struct flock f {};
  f.l_type = F_RDLCK;
  f.l_whence = SEEK_SET;
  f.l_start = octet;
  f.l_len = 1;
  return fcntl(fd, F_OFD_SETLK, &f) == 0;
}

// True when another open file description holds the byte.
bool Tenu(int fd, off_t octet)
{
  struct flock f {};
  f.l_type = F_WRLCK;
  f.l_whence = SEEK_SET;
  f.l_start = octet;
  f.l_len = 1;
  if (fcntl(fd, F_OFD_GETLK, &f) != 0) return true;
  return f.l_type != F_UNLCK;
}

QByteArray Natif(const QString& chemin)
{
  return QFile::encodeName(chemin);
}
} // namespace

TFichierPartage::~TFichierPartage()
{
  Fermer();
}

bool TFichierPartage::Ouvrir(const QString& chemin, AccesFichier acces, PartageFichier partage,
                             CreationFichier creation, int droits)
{
  Fermer();
  const bool lit = uint8_t(acces) & 1, ecrit = uint8_t(acces) & 2;
  const bool refuseLecture = uint8_t(partage) & 1, refuseEcriture = uint8_t(partage) & 2;
  int drapeaux = (ecrit ? O_RDWR : O_RDONLY) | O_CLOEXEC;
  if (creation != CreationFichier::OuvrirExistant) drapeaux |= O_CREAT;
  const int fd = ::open(Natif(chemin).constData(), drapeaux, droits);
  if (fd < 0) {
    m_erreur = errno;
    return false;
  }
  // Locks first, checks second: of two openers racing, at least the later one sees the other.
  bool ok = (!lit || Verrouiller(fd, kLecture)) && (!ecrit || Verrouiller(fd, kEcriture)) &&
            (!refuseLecture || Verrouiller(fd, kRefusLecture)) && (!refuseEcriture || Verrouiller(fd, kRefusEcriture));
  int erreur = ok ? 0 : errno;
  if (ok && ((lit && Tenu(fd, kRefusLecture)) || (ecrit && Tenu(fd, kRefusEcriture)) ||
             (refuseLecture && Tenu(fd, kLecture)) || (refuseEcriture && Tenu(fd, kEcriture)))) {
    ok = false;
    erreur = ErreurPartage;
  }
  if (ok && creation == CreationFichier::CreerOuTronquer && ftruncate(fd, 0) != 0) {
    ok = false;
    erreur = errno;
  }
  if (!ok) {
    ::close(fd);
    m_erreur = erreur;
    return false;
  }
  m_fd = fd;
  m_erreur = 0;
  return true;
}

void TFichierPartage::Fermer()
{
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
}

int64_t TFichierPartage::Lire(void* destination, int64_t longueur)
{
  auto* p = static_cast<char*>(destination);
  int64_t lus = 0;
  while (lus < longueur) {
    const ssize_t n = ::read(m_fd, p + lus, size_t(longueur - lus));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      m_erreur = errno;
      return -1;
    }
    if (n == 0) break;
    lus += n;
  }
  return lus;
}

int64_t TFichierPartage::Ecrire(const void* source, int64_t longueur)
{
  const auto* p = static_cast<const char*>(source);
  int64_t ecrits = 0;
  while (ecrits < longueur) {
    const ssize_t n = ::write(m_fd, p + ecrits, size_t(longueur - ecrits));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      m_erreur = errno;
      return -1;
    }
    ecrits += n;
  }
  return ecrits;
}

bool TFichierPartage::Positionner(int64_t position)
{
  return ::lseek(m_fd, off_t(position), SEEK_SET) >= 0;
}

bool TFichierPartage::AllerALaFin()
{
  return ::lseek(m_fd, 0, SEEK_END) >= 0;
}

int64_t TFichierPartage::Taille() const
{
  struct stat s {};
  return ::fstat(m_fd, &s) == 0 ? int64_t(s.st_size) : -1;
}

bool TFichierPartage::Tronquer(int64_t taille)
{
  return ::ftruncate(m_fd, off_t(taille)) == 0;
}

bool TFichierPartage::Synchroniser()
{
  return ::fsync(m_fd) == 0;
}

namespace {
constexpr const char* SuffixeTemporaire = ".~";
constexpr int LettresTemporaire = 6;
} // namespace

bool RemplacerFichier(const QString& chemin, const QByteArray& contenu, int droits, int* erreur)
{
  auto echec = [&](int e) {
    if (erreur) *erreur = e;
    return false;
  };
  const QFileInfo info(chemin);
  const QByteArray dossier = Natif(info.absolutePath());
  QByteArray modele = Natif(info.absoluteFilePath()) + SuffixeTemporaire + "XXXXXX";
  const int fd = ::mkstemp(modele.data());
  if (fd < 0) return echec(errno);
  ::fchmod(fd, mode_t(droits));
  const char* p = contenu.constData();
  qsizetype reste = contenu.size();
  while (reste > 0) {
    const ssize_t n = ::write(fd, p, size_t(reste));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int e = errno;
      ::close(fd);
      ::unlink(modele.constData());
      return echec(e);
    }
    p += n;
    reste -= n;
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int e = errno;
    ::unlink(modele.constData());
    return echec(e);
  }
  if (::rename(modele.constData(), Natif(info.absoluteFilePath()).constData()) != 0) {
    const int e = errno;
    ::unlink(modele.constData());
    return echec(e);
  }
  // The rename itself reaches the disk with the folder.
  const int d = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d >= 0) {
    ::fsync(d);
    ::close(d);
  }
  if (erreur) *erreur = 0;
  return true;
}

int SupprimerTemporairesRemplacement(const QString& chemin)
{
  const QFileInfo info(chemin);
  const QString prefixe = info.fileName() + QLatin1String(SuffixeTemporaire);
  QDir dossier(info.absolutePath());
  int supprimes = 0;
  for (const QString& nom : dossier.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!nom.startsWith(prefixe)) continue;
    const QString suffixe = nom.mid(prefixe.size());
    if (suffixe.size() != LettresTemporaire) continue;
    if (!std::all_of(suffixe.begin(), suffixe.end(),
                     [](QChar c) { return c.unicode() < 128 && std::isalnum(c.unicode()); }))
      continue;
    const QByteArray natif = Natif(dossier.filePath(nom));
    struct stat s {};
    if (::lstat(natif.constData(), &s) != 0 || !S_ISREG(s.st_mode)) continue;
    if (::unlink(natif.constData()) == 0) ++supprimes;
  }
  return supprimes;
}

} // namespace kol::platform

#include "net/files/VHFile.h"
#include "net/files/VHPath.h"
#include "net/format/VHFactoryGUID.h"
#include "platform/files/FichierPartage.h"
#include "platform/paths/Chemins.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kol {

namespace {
QByteArray Natif(const QString& chemin)
{
  return QFile::encodeName(platform::VersCheminDisque(chemin));
}

TDateTime DepuisTimespec(int64_t secondes, int64_t nanosecondes)
{
  return TDateTime::DepuisQDateTime(QDateTime::fromMSecsSinceEpoch(secondes * 1000 + nanosecondes / 1000000));
}

qsizetype DebutNom(const QString& chemin)
{
  qsizetype i = chemin.size();
  while (i > 0 && chemin[i - 1] != u'\\' && chemin[i - 1] != u'/' && chemin[i - 1] != u':') --i;
  return i;
}
} // namespace

bool TFile::Delete(const QString& APath)
{
  // A link to a folder is removed as the link itself.
  return ::unlink(Natif(APath).constData()) == 0;
}

bool TFile::Exists(const QString& APath)
{
  struct stat s {};
  return !APath.isEmpty() && ::stat(Natif(APath).constData(), &s) == 0 && !S_ISDIR(s.st_mode);
}

bool TFile::SameFile(const QString& APath1, const QString& APath2)
{
  platform::TFichierPartage a, b;
  using platform::AccesFichier, platform::PartageFichier, platform::CreationFichier;
  if (!a.Ouvrir(platform::VersCheminDisque(APath1), AccesFichier::Lecture, PartageFichier::RefuserAucun,
                CreationFichier::OuvrirExistant) ||
      !b.Ouvrir(platform::VersCheminDisque(APath2), AccesFichier::Lecture, PartageFichier::RefuserAucun,
                CreationFichier::OuvrirExistant))
    return false;
  if (a.Taille() != b.Taille()) return false;
  char ba[65536], bb[65536];
  for (;;) {
    const int64_t na = a.Lire(ba, sizeof ba);
    const int64_t nb = b.Lire(bb, sizeof bb);
    if (na < 0 || na != nb) return false;
    if (na == 0) return true;
    if (std::memcmp(ba, bb, size_t(na)) != 0) return false;
  }
}

TDateTime TFile::CreationTime(const QString& APath)
{
  struct statx s {};
  if (::statx(AT_FDCWD, Natif(APath).constData(), 0, STATX_BTIME | STATX_MTIME, &s) != 0 || S_ISDIR(s.stx_mode))
    return TDateTime();
  // Where the file system keeps no birth time, the last write stands in.
  const auto& t = (s.stx_mask & STATX_BTIME) ? s.stx_btime : s.stx_mtime;
  return DepuisTimespec(t.tv_sec, t.tv_nsec);
}

TDateTime TFile::LastWriteTime(const QString& APath)
{
  struct stat s {};
  if (::stat(Natif(APath).constData(), &s) != 0 || S_ISDIR(s.st_mode)) return TDateTime();
  return DepuisTimespec(s.st_mtim.tv_sec, s.st_mtim.tv_nsec);
}

int64_t TFile::GetSize(const QString& APath)
{
  struct stat s {};
  if (::stat(Natif(APath).constData(), &s) != 0 || S_ISDIR(s.st_mode)) return 0;
  return int64_t(s.st_size);
}

QString TFile::ReplaceIllegalChars(const QString& APath, const QString& AReplaceTo, const QString& AExtraIllegal)
{
  static const QString interdits = QStringLiteral("\\/:*?\"<>|");
  QString r;
  r.reserve(APath.size());
  for (QChar c : APath)
    if (interdits.contains(c) || AExtraIllegal.contains(c))
      r += AReplaceTo;
    else
      r += c;
  return r;
}

QString TFile::ExactFileCase(const QString& APath)
{
  const qsizetype debut = DebutNom(APath);
  const QString nom = APath.mid(debut);
  if (nom.isEmpty()) return {};
  const QString dossier = APath.left(debut);
  const QDir d(platform::VersCheminDisque(dossier.isEmpty() ? QStringLiteral(".") : dossier));
  const QStringList entrees =
      d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
  for (const QString& e : entrees)
    if (e.compare(nom, Qt::CaseInsensitive) == 0) return dossier + e;
  return {};
}

QString TFile::ExpandName(const QString& APath)
{
  if (DebutNom(APath) > 0) return APath;
  return QDir::current().absoluteFilePath(APath);
}

void TFile::ModifierDateDeCreationDuFichier(const QString& ANomFichier, TDateTime)
{
  // The disk keeps no settable birth time here: the file is only checked to be writable, as the caller expects
  // nothing more when it cannot be opened.
  platform::TFichierPartage f;
  f.Ouvrir(platform::VersCheminDisque(ANomFichier), platform::AccesFichier::Ecriture,
           platform::PartageFichier::RefuserEcriture, platform::CreationFichier::OuvrirExistant);
}

bool TFile::DroitReelDEcrireDansRepertoire(const QString& APathRep)
{
  try {
    const QString chemin = TPath::Make(APathRep, TVHFactoryGUID::CreateGUID(), true);
    const int fd = ::open(Natif(chemin).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    Delete(chemin);
    return true;
  } catch (...) {
    return false;
  }
}

bool TFile::EstCheminUNC(const QString& APathRep)
{
  return APathRep.startsWith(QLatin1String("\\\\"));
}

QString TFile::NomFichierTemporaire(const QString& APathRep, const QString& APrefixe, const QString& AExtension)
{
  QString dossier = APathRep.isEmpty() ? platform::RepertoireTemporaire() : platform::VersCheminDisque(APathRep);
  if (!dossier.endsWith(u'/')) dossier += u'/';
  // The system kept three characters of the prefix.
  QByteArray modele = QFile::encodeName(dossier + APrefixe.left(3)) + "XXXXXX.tmp";
  const int fd = ::mkstemps(modele.data(), 4);
  if (fd < 0) return {};
  ::close(fd);
  QString nom = QFile::decodeName(modele);
  if (!AExtension.isEmpty()) {
    ::unlink(modele.constData());
    nom.chop(4);
    nom += AExtension.startsWith(u'.') ? AExtension : u'.' + AExtension;
  }
  return nom;
}

} // namespace kol

#include "app/configuration/VHDirectory.h"
#include "platform/paths/Chemins.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kol {

namespace {

QStringList Filtres(const QString& masque)
{
  // The system's "*.*" takes names without a dot too.
  if (masque.isEmpty() || masque == QLatin1String("*.*")) return {QStringLiteral("*")};
  return {masque};
}

QFileInfoList Entrees(const QString& chemin, const QString& masque, QDir::Filters genres)
{
  QDir d(platform::VersCheminDisque(chemin));
  return d.entryInfoList(Filtres(masque), genres | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

bool EstDossierReel(const QFileInfo& f)
{
  return f.isDir() && !f.isSymLink();
}

bool Visible(const QFileInfo& f)
{
  return !f.fileName().startsWith(u'.');
}

void Copier(const QString& source, const QString& destination, bool avecDossiersVides,
            const TDirectory::TProgression& progression)
{
  bool cree = false;
  auto creer = [&] {
    if (!cree) cree = QDir().mkpath(destination);
  };
  const QFileInfoList entrees = Entrees(source, {}, QDir::AllEntries);
  for (const QFileInfo& f : entrees) {
    if (f.isSymLink() || !f.isFile()) continue;
    creer();
    const QString cible = destination + u'/' + f.fileName();
    if (!QFileInfo::exists(cible)) QFile::copy(f.filePath(), cible);
    if (progression) progression();
  }
  for (const QFileInfo& f : entrees) {
    if (!EstDossierReel(f) || !Visible(f)) continue;
    if (avecDossiersVides) creer();
    Copier(f.filePath(), destination + u'/' + f.fileName(), avecDossiersVides, progression);
  }
}

} // namespace

bool TDirectory::CreateDirectory(const QString& chemin)
{
  if (chemin.isEmpty()) return false;
  const QString d = platform::VersCheminDisque(chemin);
  QDir().mkpath(d);
  return QFileInfo(d).isDir();
}

bool TDirectory::CopyDirectory(const QString& source, const QString& destination, bool avecDossiersVides,
                               const TProgression& progression)
{
  Copier(platform::VersCheminDisque(source), platform::VersCheminDisque(destination), avecDossiersVides, progression);
  return false;
}

bool TDirectory::DeleteContent(const QString& chemin, const QString& filtre)
{
  for (const QFileInfo& f : Entrees(chemin, filtre, QDir::AllEntries)) {
    bool ok;
    if (EstDossierReel(f))
      ok = QDir(f.filePath()).removeRecursively();
    else
      ok = QFile::remove(f.filePath()); // a link goes, never what it points to
    if (!ok) return false;
  }
  return true;
}

bool TDirectory::Delete(const QString& chemin, bool recursif)
{
  bool resultat = true;
  if (recursif) resultat = DeleteContent(chemin, QStringLiteral("*.*"));
  const QString d = platform::VersCheminDisque(chemin);
  if (!QDir().rmdir(d)) return false;
  return resultat;
}

bool TDirectory::Exists(const QString& chemin)
{
  return QFileInfo(platform::VersCheminDisque(chemin)).isDir();
}

QStringList TDirectory::GetDirectories(const QString& chemin)
{
  QStringList r;
  for (const QFileInfo& f : Entrees(chemin, {}, QDir::Dirs))
    if (Visible(f)) r.append(f.fileName());
  return r;
}

QStringList TDirectory::GetFiles(const QString& chemin, const QString& masque, bool fichiersSeulement)
{
  QStringList r;
  for (const QFileInfo& f : Entrees(chemin, masque, QDir::AllEntries)) {
    if (f.isDir()) {
      if (!fichiersSeulement && Visible(f)) r.append(f.fileName());
    } else {
      r.append(f.fileName());
    }
  }
  return r;
}

int32_t TDirectory::FilesCount(const QString& chemin)
{
  return int32_t(Entrees(chemin, QStringLiteral("*.*"), QDir::Files).size());
}

int32_t TDirectory::AllFilesCount(const QString& chemin, const QString& filtre, bool avecSousDossiers)
{
  int32_t n = 0;
  for (const QFileInfo& f : Entrees(chemin, filtre, QDir::AllEntries)) {
    if (!f.isDir())
      ++n;
    else if (avecSousDossiers && EstDossierReel(f) && Visible(f))
      n += AllFilesCount(f.filePath(), filtre, true);
  }
  return n;
}

bool SupprimerFichierOuLien(const QString& chemin)
{
  const QFileInfo f(chemin);
  if (f.isSymLink() || f.isFile()) return QFile::remove(chemin);
  return !f.exists();
}

void TDirectory::SpecialFolder(int32_t csidl, uintptr_t, QString& chemin)
{
  switch (csidl) {
  case CSIDL::APPDATA:
  case CSIDL::LOCAL_APPDATA:
  case CSIDL::COMMON_APPDATA:
    // The machine's common folder would be writable by every user: each user has his own here. Its "Varnholt"
    // sub-folder is the program's data folder.
    chemin = QFileInfo(platform::RepertoireDonneesApplication()).path();
    break;
  case CSIDL::PERSONAL: chemin = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); break;
  case CSIDL::DESKTOPDIRECTORY: chemin = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); break;
  default: chemin.clear();
  }
}

} // namespace kol

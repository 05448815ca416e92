#include "platform/paths/Chemins.h"
#include <QDir>
#include <QFile>
#include <cstdlib>
#include <sys/stat.h>

namespace kol::platform {

namespace {
QString Variable(const char* nom, const char* defautSousHome)
{
  const QByteArray v = qgetenv(nom);
  if (!v.isEmpty() && v.startsWith('/')) return QFile::decodeName(v);
  return QDir::homePath() + QLatin1Char('/') + QLatin1String(defautSousHome);
}

QString DossierPrive(const char* nom, const char* defautSousHome)
{
  const QString d = QDir::cleanPath(Variable(nom, defautSousHome) + QStringLiteral("/Varnholt"));
  if (!QDir(d).exists() && QDir().mkpath(d)) ::chmod(QFile::encodeName(d).constData(), 0700);
  return d;
}
} // namespace

QString RepertoireDonneesApplication()
{
  return DossierPrive("XDG_DATA_HOME", ".local/share");
}
QString RepertoireCache()
{
  return DossierPrive("XDG_CACHE_HOME", ".cache");
}
QString RepertoireConfiguration()
{
  return DossierPrive("XDG_CONFIG_HOME", ".config");
}
QString RepertoireTraces()
{
  return DossierPrive("XDG_STATE_HOME", ".local/state");
}

QString RepertoireTemporaire()
{
  QString t = QDir::tempPath();
  if (!t.endsWith(QLatin1Char('/'))) t += QLatin1Char('/');
  return t;
}

QString VersCheminDisque(const QString& chemin)
{
  QString r = chemin;
  r.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return r;
}

QString VersCheminDonnees(const QString& chemin)
{
  QString r = chemin;
  r.replace(QLatin1Char('/'), QLatin1Char('\\'));
  return r;
}

QString CheminSousRacine(const QString& racine, const QString& relatif)
{
  const QString rel = VersCheminDisque(relatif);
  if (rel.startsWith(QLatin1Char('/')) || (rel.size() >= 2 && rel[1] == QLatin1Char(':'))) return {};
  const QString base = QDir::cleanPath(QDir(racine).absolutePath());
  const QString r = QDir::cleanPath(base + QLatin1Char('/') + rel);
  if (r != base && !r.startsWith(base == QLatin1String("/") ? base : base + QLatin1Char('/'))) return {};
  return r;
}

} // namespace kol::platform

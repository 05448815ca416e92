#include "net/files/VHPath.h"
#include "platform/paths/Chemins.h"
#include <QDir>
#include <QFileInfo>

namespace kol {

namespace {
bool EstSeparateur(QChar c)
{
  return c == u'\\' || c == u'/';
}

bool PorteUneRacine(const QString& nom)
{
  return (nom.size() >= 2 && nom[1] == u':' && nom[0].isLetter()) || nom.startsWith(QLatin1String("\\\\")) ||
         (!nom.isEmpty() && EstSeparateur(nom[0]));
}

QString Absolu(const QString& chemin)
{
  return QDir::cleanPath(QDir::current().absoluteFilePath(platform::VersCheminDisque(chemin)));
}

qsizetype DebutNom(const QString& chemin)
{
  qsizetype i = chemin.size();
  while (i > 0 && !EstSeparateur(chemin[i - 1]) && chemin[i - 1] != u':') --i;
  return i;
}

QString MinusculesAZ(QString s)
{
  for (QChar& c : s)
    if (c >= u'A' && c <= u'Z') c = QChar(char16_t(c.unicode() + 32));
  return s;
}

bool Egaux(QChar a, QChar b)
{
  return a == b || a == u'?' || b == u'?';
}
} // namespace

QString TPath::Make(const QString& ADirectory, const QString& AFileName, bool AExpand)
{
  QString r;
  if (ADirectory.isEmpty() || PorteUneRacine(AFileName))
    r = AFileName;
  else
    r = ADirectory + (EstSeparateur(ADirectory.back()) ? QString() : QStringLiteral("\\")) + AFileName;
  return AExpand ? Absolu(r) : r;
}

bool TPath::Exists(const QString& APath)
{
  return !APath.isEmpty() && QFileInfo::exists(platform::VersCheminDisque(APath));
}

bool TPath::Correspondent(const QString& APath1, const QString& APath2)
{
  QString a, b;
  if (DebutNom(APath1) > 0 && DebutNom(APath2) > 0) {
    a = Absolu(APath1);
    b = Absolu(APath2);
  } else {
    a = APath1.mid(DebutNom(APath1));
    b = APath2.mid(DebutNom(APath2));
  }
  a = MinusculesAZ(a);
  b = MinusculesAZ(b);
  const qsizetype n = std::min(a.size(), b.size());
  qsizetype i = 0;
  for (; i < n; ++i) {
    if (a[i] == u'*' || b[i] == u'*') break;
    if (!Egaux(a[i], b[i])) return false;
  }
  if (i == n && a.size() == b.size()) return true;
  qsizetype j = a.size() - 1, k = b.size() - 1;
  while (j > i && k > i) {
    if (a[j] == u'*' || b[k] == u'*') break;
    if (!Egaux(a[j], b[k])) return false;
    --j;
    --k;
  }
  return true;
}

QString TPath::SubstituerVariablesDEnvironnement(const QString& APath)
{
  QString r;
  qsizetype i = 0;
  for (;;) {
    const qsizetype p = APath.indexOf(u'%', i);
    const qsizetype q = p < 0 ? -1 : APath.indexOf(u'%', p + 1);
    if (q < 0) {
      r += QStringView(APath).sliced(i);
      break;
    }
    const QString nom = APath.mid(p + 1, q - p - 1);
    if (!nom.isEmpty() && qEnvironmentVariableIsSet(nom.toLocal8Bit().constData())) {
      r += QStringView(APath).sliced(i, p - i);
      r += qEnvironmentVariable(nom.toLocal8Bit().constData());
      i = q + 1;
    } else {
      r += QStringView(APath).sliced(i, q - i);
      i = q;
    }
  }
  while (r.endsWith(QChar(0))) r.chop(1);
  return r;
}

QString TPath::RepertoireTemporaire()
{
  return platform::RepertoireTemporaire();
}

} // namespace kol

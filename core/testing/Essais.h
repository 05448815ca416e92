#pragma once
// Small helpers shared by the test binaries.
#include "core/object/Exception.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QThread>
#include <QDir>
#include <functional>
#include <string>
#include <vector>

namespace kol::essai {

// The message of the exception of class E that f raises; "pas d'exception" when it raises none (others pass through).
template <class E = Exception>
QString MessageDe(const std::function<void()>& f)
{
  try {
    f();
  } catch (const E& e) {
    return e.Message();
  }
  return QStringLiteral("pas d'exception");
}

// "Class|message" of the exception that f raises; empty when it raises none.
inline std::string ClasseEtMessage(const std::function<void()>& f)
{
  try {
    f();
  } catch (const Exception& e) {
    return (e.ClassName() + u'|' + e.Message()).toStdString();
  }
  return {};
}

// The whole content of a file; empty when it cannot be read.
inline QByteArray Contenu(const QString& chemin)
{
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the event loop until the condition holds or the delay (ms) has passed; the condition's last answer.
inline bool Attendre(const std::function<bool()>& condition, int delai = 3000)
{
  QElapsedTimer t;
  t.start();
  while (!condition() && t.elapsed() < delai) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return condition();
}

// Runs the event loop for ms milliseconds.
inline void Pomper(int ms)
{
  Attendre([] { return false; }, ms);
}

#ifdef KOL_TESTDATA
// One input kept for a fuzz target: its file name and bytes.
struct TypeEntreeFuzz {
  QString Nom;
  QByteArray Octets;
};
// The inputs kept for a fuzz target (testdata/fuzz/<cible>), by name. A test replaying them asserts the list is not
// empty: a folder gone or emptied would let it pass having replayed nothing.
inline std::vector<TypeEntreeFuzz> EntreesFuzz(const char* ACible)
{
  std::vector<TypeEntreeFuzz> r;
  const QDir dossier(QStringLiteral(KOL_TESTDATA "/fuzz/") + QLatin1String(ACible));
  for (const QFileInfo& f : dossier.entryInfoList(QDir::Files, QDir::Name))
    r.push_back({f.fileName(), Contenu(f.filePath())});
  return r;
}
#endif

} // namespace kol::essai

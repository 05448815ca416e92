// The inputs kept for the stream-piece fuzz target, replayed: each ends read or refused.
#include "net/testing/LectureMorceauFlux.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace kol {
namespace {

TEST(MorceauFluxFuzz, EntreesGardees)
{
  const QFileInfoList entrees =
      QDir(QStringLiteral(KOL_TESTDATA "/fuzz/morceau_flux")).entryInfoList(QDir::Files, QDir::Name);
  ASSERT_FALSE(entrees.isEmpty());
  for (const QFileInfo& e : entrees) {
    SCOPED_TRACE(e.fileName().toStdString());
    QFile f(e.filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    fuzz::LireMorceauFlux(reinterpret_cast<const uint8_t*>(octets.constData()), size_t(octets.size()));
  }
}

} // namespace
} // namespace kol

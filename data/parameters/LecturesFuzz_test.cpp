// The inputs kept for the fuzz targets of the holidays file and of the modification reader, replayed: each ends read
// or refused as a whole, and the valid ones are read.
#include "data/testing/ParametresFuzz.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace kol {
namespace {

QFileInfoList Entrees(const char* cible)
{
  return QDir(QStringLiteral(KOL_TESTDATA "/fuzz/") + QLatin1String(cible)).entryInfoList(QDir::Files, QDir::Name);
}

QByteArray Lire(const QFileInfo& f)
{
  QFile fichier(f.filePath());
  return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

TEST(LecturesFuzz, Vacances)
{
  const QFileInfoList entrees = Entrees("lire_vacances");
  ASSERT_FALSE(entrees.isEmpty());
  for (const QFileInfo& f : entrees) {
    SCOPED_TRACE(f.fileName().toStdString());
    const QByteArray octets = Lire(f);
    bool refuse = false;
    const auto periodes = data_test::LireVacancesDepuisOctets(reinterpret_cast<const uint8_t*>(octets.constData()),
                                                              size_t(octets.size()), refuse);
    if (f.fileName().startsWith(QLatin1String("valide"))) {
      EXPECT_FALSE(refuse);
      EXPECT_FALSE(periodes.empty());
    }
  }
}

TEST(LecturesFuzz, ModificationsDeParametres)
{
  const QFileInfoList entrees = Entrees("appliquer_parametres");
  ASSERT_FALSE(entrees.isEmpty());
  for (const QFileInfo& f : entrees) {
    SCOPED_TRACE(f.fileName().toStdString());
    const QByteArray octets = Lire(f);
    data_test::AppliquerModificationsDepuisOctets(reinterpret_cast<const uint8_t*>(octets.constData()),
                                                  size_t(octets.size()));
  }
}

} // namespace
} // namespace kol

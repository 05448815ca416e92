// The inputs kept for the users-base file reader's fuzz target, replayed: each is read or refused whole, and the
// valid ones are read.
#include "data/testing/BaseUtilisateursFuzz.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(LecturesFuzz, BaseUtilisateurs)
{
  const QFileInfoList entrees =
      QDir(QStringLiteral(KOL_TESTDATA "/fuzz/lire_base_utilisateurs")).entryInfoList(QDir::Files, QDir::Name);
  ASSERT_FALSE(entrees.isEmpty());
  for (const QFileInfo& f : entrees) {
    SCOPED_TRACE(f.fileName().toStdString());
    QFile fichier(f.filePath());
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    const bool lu = kol::data_test::LireBaseUtilisateursDepuisOctets(reinterpret_cast<const uint8_t*>(octets.constData()),
                                                                     size_t(octets.size()));
    if (f.fileName().startsWith(QLatin1String("valide"))) {
      EXPECT_TRUE(lu);
    }
  }
}

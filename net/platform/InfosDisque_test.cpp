#include "net/platform/InfosDisque.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kol {
namespace {

TEST(InfosDisque, LecteurStatutEtType)
{
  QTemporaryDir d;
  const QString lecteur = TDisqueInfos::LecteurDe(d.path() + QStringLiteral("/absent/fichier.kol"));
  EXPECT_TRUE(d.path().startsWith(lecteur));
  EXPECT_TRUE(TDisqueInfos(QStringLiteral("relatif/x")).Lecteur().isEmpty());
  TDisqueInfos info(d.path());
  EXPECT_EQ(info.GetStatutDisque(), EDiskStatus::DS_DiskHasFiles);
  EXPECT_TRUE(info.LeDisqueEstPret());
  EXPECT_NE(info.GetTypeDisque(), uint32_t(DRIVE_NO_ROOT_DIR));

  QDir(d.path()).mkdir(QStringLiteral("vide"));
  const QString vide = d.path() + QStringLiteral("/vide");
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(vide, true), EDiskStatus::DS_DiskIsEmpty);
  QString message;
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(d.path() + QStringLiteral("/nulle"), true, &message),
            EDiskStatus::DS_PathNotFound);
  EXPECT_TRUE(message.endsWith(QStringLiteral(" (") + d.path() + QStringLiteral("/nulle/)")));
  EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret(d.path() + QStringLiteral("/nulle"), true));
  EXPECT_EQ(TDisqueInfos::GetTypeDisque(QStringLiteral("relatif"), false), uint32_t(DRIVE_NO_ROOT_DIR));
}

} // namespace
} // namespace kol

#include "platform/paths/Chemins.h"
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace kol::platform;

TEST(Chemins, DossiersDuProgramme)
{
  const QString home = qEnvironmentVariable("HOME");
  EXPECT_EQ(RepertoireDonneesApplication(), home + QStringLiteral("/.local/share/Varnholt"));
  EXPECT_EQ(RepertoireCache(), home + QStringLiteral("/.cache/Varnholt"));
  EXPECT_EQ(RepertoireConfiguration(), home + QStringLiteral("/.config/Varnholt"));
  EXPECT_EQ(RepertoireTraces(), home + QStringLiteral("/.local/state/Varnholt"));
  const QFileInfo info(RepertoireCache());
  EXPECT_TRUE(info.isDir());
  EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
  EXPECT_TRUE(RepertoireTemporaire().endsWith(u'/'));
}

TEST(Chemins, SeparateursEtConfinement)
{
  EXPECT_EQ(VersCheminDisque(QStringLiteral("Bases\\2024\\a.dat")), QStringLiteral("Bases/2024/a.dat"));
  EXPECT_EQ(VersCheminDonnees(QStringLiteral("Bases/a.dat")), QStringLiteral("Bases\\a.dat"));
  struct Cas {
    const char* relatif;
    const char* attendu;
  };
  const Cas cas[] = {{"a\\b.dat", "/r/a/b.dat"}, {"a\\..\\b.dat", "/r/b.dat"}, {"..\\x", ""},
                     {"a\\..\\..\\x", ""},       {"/etc/passwd", ""},          {"C:\\x", ""},
                     {"..\\r2\\x", ""}};
  for (const Cas& c : cas)
    EXPECT_EQ(CheminSousRacine(QStringLiteral("/r"), QLatin1String(c.relatif)), QLatin1String(c.attendu)) << c.relatif;
}

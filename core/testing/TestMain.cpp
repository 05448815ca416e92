// Test main: fixes the world (home and XDG folders in a temporary folder, Paris time, French locale), runs the
// program's unit initialisations, the tests, then the finalisations.
#include "core/object/Demarrage.h"
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace kol {
std::vector<TModule> ModulesDuProgramme(); // generated per test binary
}

int main(int argc, char** argv)
{
  QTemporaryDir monde(QDir::tempPath() + QStringLiteral("/kolvane-tests-XXXXXX"));
  const QByteArray racine = monde.path().toUtf8();
  auto definir = [&](const char* nom, const char* sous) {
    QDir().mkpath(monde.path() + QLatin1String(sous));
    setenv(nom, (racine + sous).constData(), 1);
  };
  definir("HOME", "/home");
  definir("XDG_CONFIG_HOME", "/home/.config");
  definir("XDG_DATA_HOME", "/home/.local/share");
  definir("XDG_CACHE_HOME", "/home/.cache");
  definir("XDG_STATE_HOME", "/home/.local/state");
  definir("XDG_CONFIG_DIRS", "/etc/xdg");
  setenv("TZ", "Europe/Paris", 1);
  tzset();
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  setenv("LANG", "fr_FR.UTF-8", 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);

  ::testing::InitGoogleTest(&argc, argv);
  const kol::TDemarrage demarrage(argc, argv, kol::ModulesDuProgramme());
  return RUN_ALL_TESTS();
}

#include "platform/testing/Essais.h"
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace kol {

int LancerEssais(int argc, char** argv, const std::function<void()>& demarrer, const std::function<void()>& arreter)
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
  std::setlocale(LC_ALL, "fr_FR.UTF-8");
  std::setlocale(LC_NUMERIC, "C");
  setenv("QT_QPA_PLATFORM", "offscreen", 1);

  QCoreApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  ::testing::InitGoogleTest(&argc, argv);
  if (demarrer)
    demarrer();
  const int r = RUN_ALL_TESTS();
  if (arreter)
    arreter();
  return r;
}

} // namespace kol

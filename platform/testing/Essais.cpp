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

int LancerEssais(int argc, char** argv, const std::function<int(int& argc, char** argv)>& executer)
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
  return executer(argc, argv);
}

int ExecuterEssaisPlateforme(int& argc, char** argv)
{
  std::setlocale(LC_ALL, "");
  QCoreApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  return RUN_ALL_TESTS();
}

} // namespace kol

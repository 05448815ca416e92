// The server program as its callers run it: a stop signal ends it at once, a wrong command line is refused.
#include <QElapsedTimer>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>

namespace {

const QString Programme = QStringLiteral(KOL_PROGRAMME_SERVEUR);

TEST(ProgrammeServeur, UnSignalDArretLeTermineEnMoinsDe200Ms)
{
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    // The best of three tries: a loaded machine (and the sanitizers' exit checks) may stall one, while a server that
    // waits for a poll or a time-out before stopping misses every time.
    qint64 meilleur = -1;
    for (int essai = 0; essai < 3 && (meilleur < 0 || meilleur >= 200); ++essai) {
      QProcess serveur;
      // The leak check at exit, not the server, takes most of the time on a loaded machine: other runs keep it.
      QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
      environnement.insert(QStringLiteral("ASAN_OPTIONS"),
                           environnement.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
      serveur.setProcessEnvironment(environnement);
      serveur.start(Programme, {QStringLiteral("--port"), QStringLiteral("0")});
      ASSERT_TRUE(serveur.waitForStarted(10000));
      // Listening once the port is printed, after the generated users.
      QByteArray sortie;
      while (!sortie.contains("port ") && serveur.waitForReadyRead(20000)) sortie += serveur.readAllStandardOutput();
      ASSERT_TRUE(sortie.contains("port ")) << sortie.toStdString();
      QElapsedTimer t;
      t.start();
      ::kill(pid_t(serveur.processId()), signal);
      ASSERT_TRUE(serveur.waitForFinished(5000));
      const qint64 duree = t.elapsed();
      if (meilleur < 0 || duree < meilleur) meilleur = duree;
      EXPECT_EQ(serveur.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(serveur.exitCode(), 0) << serveur.readAllStandardError().toStdString();
    }
    EXPECT_LT(meilleur, 200);
  }
}

TEST(ProgrammeServeur, LigneDeCommandeRefuseeEnClair)
{
  const struct {
    QStringList arguments;
    const char* message;
  } cas[] = {
      {{QStringLiteral("--inconnue")}, "Option inconnue : --inconnue"},
      {{QStringLiteral("--port")}, "Valeur attendue après l'option --port"},
      {{QStringLiteral("--port"), QStringLiteral("70000")}, "Port incorrect : 70000"},
      {{QStringLiteral("--version-base"), QStringLiteral("1.x")}, "Version incorrecte : 1.x"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    QProcess serveur;
    serveur.start(Programme, c.arguments);
    ASSERT_TRUE(serveur.waitForFinished(20000));
    EXPECT_EQ(serveur.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(serveur.readAllStandardError()).trimmed(), QString::fromUtf8(c.message));
    EXPECT_TRUE(serveur.readAllStandardOutput().isEmpty());
  }
}

} // namespace

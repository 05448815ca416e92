// The program's main jobs as the README runs them: the demo school summed up here, and the run command itself (the
// stand-in server with a demo school, the client through the connection road, its summary, the logout).
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TLancement {
  int Code = -1;
  QString Sortie;
};

TLancement Lancer(const QString& programme, const QStringList& arguments, const QProcessEnvironment& env)
{
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(programme, arguments);
  TLancement r;
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished();
    return r;
  }
  r.Code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.Sortie = QString::fromUtf8(p.readAllStandardOutput());
  return r;
}

// The counts change with every table the demo fills: only their line is checked.
const QRegularExpression ComptesDesTables(QStringLiteral("Tables : [1-9][0-9]* articles dans [1-9][0-9]* tables"));

} // namespace

TEST(Lancement, DemoLocaleResumee)
{
  const TLancement r = Lancer(QStringLiteral(KOL_PROGRAMME_CLIENT),
                              {QStringLiteral("--demo"), QStringLiteral("--ecole"), QStringLiteral("minimale")},
                              QProcessEnvironment::systemEnvironment());
  ASSERT_EQ(r.Code, 0) << r.Sortie.toStdString();
  EXPECT_TRUE(r.Sortie.contains(QStringLiteral("Établissement : Lycée Marie Curie")));
  EXPECT_TRUE(r.Sortie.contains(ComptesDesTables));
  EXPECT_TRUE(r.Sortie.contains(QStringLiteral("  TXiEleve : 60")));
  EXPECT_TRUE(r.Sortie.contains(QStringLiteral("Mode : local, sans serveur")));
}

TEST(Lancement, EcoleInconnueRefusee)
{
  const TLancement r = Lancer(QStringLiteral(KOL_PROGRAMME_CLIENT),
                              {QStringLiteral("--demo"), QStringLiteral("--ecole"), QStringLiteral("collège")},
                              QProcessEnvironment::systemEnvironment());
  EXPECT_NE(r.Code, 0);
}

// The README's run command, on the programs of this build: exit 0, the school's counts and the client's summary.
TEST(Lancement, CommandeDuReadme)
{
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("KOLVANE_PROGRAMMES"), QStringLiteral(KOL_PROGRAMMES));
  env.insert(QStringLiteral("KOLVANE_ECOLE"), QStringLiteral("minimale"));
  env.remove(QStringLiteral("KOLVANE_MOT_DE_PASSE"));
  const TLancement r = Lancer(QStringLiteral(KOL_SCRIPT_RUN), {}, env);
  ASSERT_EQ(r.Code, 0) << r.Sortie.toStdString();
  EXPECT_TRUE(r.Sortie.contains(ComptesDesTables)) << r.Sortie.toStdString();
  for (const char* attendu :
       {"  TXiEleve : 60", "Personne connectée : DEMO", "Le réseau ne transporte pas encore les tables scolaires",
        "Tables de l'établissement non transportées : toutes", "Transfert de la base : demandé",
        "Cache : aucune copie locale", "Déconnecté."})
    EXPECT_TRUE(r.Sortie.contains(QString::fromUtf8(attendu))) << attendu << "\n" << r.Sortie.toStdString();
}

// A wrong password ends with the refusal and a failure code; nothing hangs.
TEST(Lancement, MotDePasseRefuse)
{
  QTemporaryDir dossier;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  QProcess serveur;
  serveur.start(
      QStringLiteral(KOL_PROGRAMMES "/server/kolvane-serveur"),
      {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--version-base"), QStringLiteral("21.0.0.15")});
  ASSERT_TRUE(serveur.waitForStarted());
  QString port;
  for (int i = 0; i < 200 && port.isEmpty(); ++i) {
    serveur.waitForReadyRead(100);
    for (const QString& l : QString::fromUtf8(serveur.readAll()).split(u'\n'))
      if (l.startsWith(QStringLiteral("port "))) port = l.mid(5).trimmed();
  }
  ASSERT_FALSE(port.isEmpty());
  env.insert(QStringLiteral("KOLVANE_UTILISATEUR"), QStringLiteral("administrateur"));
  env.insert(QStringLiteral("KOLVANE_MOT_DE_PASSE"), QStringLiteral("pas-le-bon"));
  const TLancement r = Lancer(QStringLiteral(KOL_PROGRAMME_CLIENT), {QStringLiteral("127.0.0.1"), port}, env);
  serveur.terminate();
  serveur.waitForFinished();
  EXPECT_EQ(r.Code, 1) << r.Sortie.toStdString();
  EXPECT_TRUE(r.Sortie.contains(QStringLiteral("Identification refusée"))) << r.Sortie.toStdString();
  EXPECT_FALSE(r.Sortie.contains(QStringLiteral("pas-le-bon")));
}

// The client program as its users run it: what it is given that it cannot read is named in a clear message and the
// exit code says so; nothing hangs.
#include "core/object/Objet.h"
#include "core/serial/FSComplet.h"
#include "net/format/BinaryFormatter.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

struct TSortie {
  int Code = -1;
  QString Sortie;
  QString Erreurs;
};

class ProgrammeClient : public ::testing::Test {
protected:
  QTemporaryDir Dossier;

  QString Chemin(const char* nom) const { return Dossier.filePath(QString::fromUtf8(nom)); }

  void Ecrire(const char* nom, const QByteArray& octets) const
  {
    QFile f(Chemin(nom));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
  }

  TSortie Executer(const QStringList& arguments) const
  {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), Dossier.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KOL_PROGRAMME_CLIENT), arguments);
    TSortie r;
    if (!p.waitForFinished(20000)) {
      p.kill();
      p.waitForFinished();
      return r;
    }
    r.Code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Sortie = QString::fromUtf8(p.readAllStandardOutput());
    r.Erreurs = QString::fromUtf8(p.readAllStandardError()).trimmed();
    return r;
  }
};

TEST_F(ProgrammeClient, CeQuiNeSeLitPasEstNommeEtLaSortieEnEchec)
{
  Ecrire("vide", {});
  Ecrire("interdit", "x");
  ASSERT_EQ(::chmod(Chemin("interdit").toLocal8Bit().constData(), 0), 0);
  ASSERT_EQ(::mkfifo(Chemin("tube").toLocal8Bit().constData(), 0600), 0);
  const struct {
    QString fichier;
    QString message;
  } cas[] = {
      {Chemin("vide"), QStringLiteral("Le fichier %1 est vide")},
      {Dossier.path(), QStringLiteral("%1 est un dossier, pas un fichier")},
      {QStringLiteral("/dev/zero"), QStringLiteral("%1 n'est pas un fichier ordinaire (périphérique, tube ou socket)")},
      {Chemin("tube"), QStringLiteral("%1 n'est pas un fichier ordinaire (périphérique, tube ou socket)")},
      {Chemin("absent"), QStringLiteral("Fichier introuvable : %1")},
      {Chemin("interdit"), QStringLiteral("Lecture interdite : %1")},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.fichier.toStdString());
    // Permissions do not hold for the superuser.
    if (c.fichier == Chemin("interdit") && ::geteuid() == 0) continue;
    const TSortie r = Executer({c.fichier});
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Erreurs, c.message.arg(c.fichier));
  }
}

TEST_F(ProgrammeClient, UneErreurDeLectureNommeLeFichierEtLaPosition)
{
  using namespace kol;
  QByteArray octets;
  {
    QBuffer b(&octets);
    b.open(QIODevice::WriteOnly);
    Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &b, false));
    f->EcrireObjet(static_cast<IInterface*>(nullptr), TFSComplet::Classe());
  }
  const qsizetype position = octets.size();
  Ecrire("tronque", octets + QByteArray("\x07\x00\x00", 3));
  const TSortie r = Executer({Chemin("tronque")});
  EXPECT_EQ(r.Code, 1);
  EXPECT_EQ(r.Sortie, QStringLiteral("NIL\n"));
  EXPECT_TRUE(r.Erreurs.startsWith(
      QStringLiteral("Erreur de lecture dans %1 à la position %2 : ").arg(Chemin("tronque")).arg(position)))
      << r.Erreurs.toStdString();
}

TEST_F(ProgrammeClient, LExempleVaDansUnFichierPriveJamaisSousUnNomFixe)
{
  // A link planted under the name once used must not be written through.
  Ecrire("cible", "intact");
  ASSERT_TRUE(QFile::link(Chemin("cible"), Chemin("kolvane-exemple.bin")));
  const TSortie r = Executer({});
  EXPECT_EQ(r.Code, 0) << r.Erreurs.toStdString();
  EXPECT_TRUE(
      r.Sortie.startsWith(QStringLiteral("Exemple écrit dans ") + Dossier.path() + QStringLiteral("/kolvane-exemple-")))
      << r.Sortie.toStdString();
  EXPECT_TRUE(r.Sortie.contains(QStringLiteral("TErreurAnnulation : Opération annulée")));
  QFile cible(Chemin("cible"));
  ASSERT_TRUE(cible.open(QIODevice::ReadOnly));
  EXPECT_EQ(cible.readAll(), QByteArray("intact"));
  // Gone with the program.
  EXPECT_EQ(QDir(Dossier.path()).entryList({QStringLiteral("kolvane-exemple-*")}, QDir::Files).size(), 0);
}

TEST_F(ProgrammeClient, LigneDeCommandeRefuseeEnClair)
{
  const struct {
    QStringList arguments;
    const char* message;
  } cas[] = {
      {{QStringLiteral("--inconnue")}, "Option inconnue : --inconnue"},
      {{QStringLiteral("-z")}, "Option inconnue : -z"},
      {{QStringLiteral("--serveur")}, "Valeur attendue après l'option --serveur"},
      {{QStringLiteral("--serveur"), QStringLiteral("127.0.0.1:1")},
       "L'option --serveur demande l'option --utilisateur"},
      // service lines, refused before anything reaches the service manager
      {{QStringLiteral("-InstallerServiceNT")}, "Paramètre \"Identifiant\" manquant"},
      {{QStringLiteral("-DesinstallerServiceNT"), QStringLiteral("-Identifiant"), QStringLiteral("x"),
        QStringLiteral("-NomApplication"), QStringLiteral("A"), QStringLiteral("-Z")},
       "Option inconnue : -Z"},
      {{QStringLiteral("-DesinstallerServiceNT"), QStringLiteral("-Identifiant")},
       "Valeur attendue après l'option -Identifiant"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const TSortie r = Executer(c.arguments);
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Erreurs, QString::fromUtf8(c.message));
    EXPECT_TRUE(r.Sortie.isEmpty());
  }
}

// Run as the service: ready told to the service manager, then a stop signal ends the run cleanly.
TEST_F(ProgrammeClient, CommeServiceDitPretEtSArreteSurSigterm)
{
  const QByteArray chemin = QFile::encodeName(Chemin("notify"));
  const int gestionnaire = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(gestionnaire, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::memcpy(a.sun_path, chemin.constData(), size_t(chemin.size()));
  ASSERT_EQ(::bind(gestionnaire, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
  timeval delai{20, 0};
  ::setsockopt(gestionnaire, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof(delai));
  auto recevoir = [&] {
    char tampon[256];
    const ssize_t n = ::recv(gestionnaire, tampon, sizeof(tampon), 0);
    return n > 0 ? QString::fromUtf8(tampon, int(n)) : QString();
  };

  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("NOTIFY_SOCKET"), QString::fromUtf8(chemin));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(KOL_PROGRAMME_CLIENT), {QStringLiteral("-svc")});
  ASSERT_TRUE(p.waitForStarted(20000));
  EXPECT_EQ(recevoir(), QStringLiteral("READY=1"));
  ::kill(pid_t(p.processId()), SIGTERM);
  EXPECT_EQ(recevoir(), QStringLiteral("STOPPING=1"));
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  ::close(gestionnaire);
}

} // namespace

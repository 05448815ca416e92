#include "platform/files/FichierPartage.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kol::platform;

namespace {
using A = AccesFichier;
using P = PartageFichier;
} // namespace

TEST(FichierPartage, ModesDePartage)
{
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("f.dat"));
  struct Cas {
    A acces1;
    P partage1;
    A acces2;
    P partage2;
    bool permis;
  };
  const Cas cas[] = {
      {A::Lecture, P::RefuserAucun, A::Lecture, P::RefuserAucun, true},
      {A::LectureEcriture, P::RefuserEcriture, A::Lecture, P::RefuserAucun, true},
      {A::LectureEcriture, P::RefuserEcriture, A::LectureEcriture, P::RefuserEcriture, false},
      {A::Lecture, P::RefuserAucun, A::Lecture, P::RefuserEcriture, true},
      {A::Ecriture, P::RefuserAucun, A::Lecture, P::RefuserEcriture, false},
      {A::Lecture, P::Exclusif, A::Lecture, P::RefuserAucun, false},
      {A::Lecture, P::RefuserLecture, A::Ecriture, P::RefuserAucun, true},
      {A::Ecriture, P::RefuserAucun, A::Ecriture, P::RefuserAucun, true},
  };
  for (const Cas& c : cas) {
    TFichierPartage f1, f2;
    ASSERT_TRUE(f1.Ouvrir(chemin, c.acces1, c.partage1, CreationFichier::OuvrirOuCreer));
    EXPECT_EQ(f2.Ouvrir(chemin, c.acces2, c.partage2, CreationFichier::OuvrirExistant), c.permis)
        << int(c.acces1) << int(c.partage1) << int(c.acces2) << int(c.partage2);
    if (!c.permis) {
      EXPECT_EQ(f2.Erreur(), ErreurPartage);
    }
    f1.Fermer();
    // Closing lifts the refusal.
    EXPECT_TRUE(f2.Ouvrir(chemin, c.acces2, c.partage2, CreationFichier::OuvrirExistant));
  }
}

TEST(FichierPartage, RefusEntreProcessusEtTroncatureApresControle)
{
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("f.dat"));
  TFichierPartage f;
  ASSERT_TRUE(f.Ouvrir(chemin, A::LectureEcriture, P::RefuserEcriture, CreationFichier::OuvrirOuCreer));
  ASSERT_EQ(f.Ecrire("abc", 3), 3);
  const pid_t pid = fork();
  if (pid == 0) {
    TFichierPartage g;
    const bool ouvert = g.Ouvrir(chemin, A::Ecriture, P::RefuserAucun, CreationFichier::CreerOuTronquer);
    _exit(ouvert ? 1 : (g.Erreur() == ErreurPartage ? 0 : 2));
  }
  int statut = 0;
  waitpid(pid, &statut, 0);
  EXPECT_EQ(WEXITSTATUS(statut), 0);
  EXPECT_EQ(f.Taille(), 3); // the refused opener did not truncate
}

TEST(FichierPartage, RemplacementAtomique)
{
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("base.dat"));
  ASSERT_TRUE(RemplacerFichier(chemin, "premier"));
  ASSERT_TRUE(RemplacerFichier(chemin, "second", 0600));
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("second"));
  struct stat s {};
  ASSERT_EQ(stat(QFile::encodeName(chemin).constData(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0600u);
  EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files).size(), 1); // no temporary left
  int e = 0;
  EXPECT_FALSE(RemplacerFichier(dossier.filePath(QStringLiteral("absent/x")), "x", 0600, &e));
  EXPECT_EQ(e, ENOENT);
}

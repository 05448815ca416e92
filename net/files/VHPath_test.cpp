#include "net/files/VHFile.h"
#include "net/files/VHPath.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace kol;

TEST(VHPath, Make)
{
  EXPECT_EQ(TPath::Make(QStringLiteral("C:\\a"), QStringLiteral("x.txt")), QStringLiteral("C:\\a\\x.txt"));
  EXPECT_EQ(TPath::Make(QStringLiteral("C:\\a\\"), QStringLiteral("x.txt")), QStringLiteral("C:\\a\\x.txt"));
  EXPECT_EQ(TPath::Make(QStringLiteral("C:\\a"), QStringLiteral("D:\\x.txt")), QStringLiteral("D:\\x.txt"));
  EXPECT_EQ(TPath::Make(QStringLiteral("C:\\a"), QStringLiteral("\\\\srv\\p\\x")), QStringLiteral("\\\\srv\\p\\x"));
  EXPECT_EQ(TPath::Make(QStringLiteral("/home/a"), QStringLiteral("/tmp/x")), QStringLiteral("/tmp/x"));
  EXPECT_EQ(TPath::Make(QString(), QStringLiteral("x.txt")), QStringLiteral("x.txt"));
  EXPECT_EQ(TPath::Make(QStringLiteral("/r/a"), QStringLiteral("..\\x.txt"), true), QStringLiteral("/r/x.txt"));
  EXPECT_EQ(TPath::Make(QStringLiteral("b"), QStringLiteral("x.txt"), true),
            QDir::currentPath() + QStringLiteral("/b/x.txt"));
}

TEST(VHPath, Correspondent)
{
  struct Cas {
    const char* a;
    const char* b;
    bool attendu;
  };
  const Cas cas[] = {
      {"C:\\A\\B.TXT", "c:\\a\\*.txt", true},
      {"b.txt", "b.doc", false},
      {"b.txt", "B.TXT", true},
      {"b1.txt", "b?.txt", true},
      {"bx.txt", "b*", true},
      {"b.txt", "b.txt.bak", true},
      {"abc.txt", "*.doc", false},
      {"\\a\\b.txt", "\\c\\b.txt", false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TPath::Correspondent(QLatin1String(c.a), QLatin1String(c.b)), c.attendu) << c.a << " " << c.b;
}

TEST(VHPath, VariablesDEnvironnement)
{
  qputenv("KOL_ESSAI", "/srv/kol");
  qunsetenv("KOL_ABSENTE");
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(QStringLiteral("%KOL_ESSAI%\\b")), QStringLiteral("/srv/kol\\b"));
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(QStringLiteral("%KOL_ABSENTE%\\%KOL_ESSAI%")),
            QStringLiteral("%KOL_ABSENTE%\\/srv/kol"));
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(QStringLiteral("100%")), QStringLiteral("100%"));
  EXPECT_TRUE(TPath::RepertoireTemporaire().endsWith(u'/'));
}

TEST(VHFile, NomsEtExistence)
{
  EXPECT_EQ(TFile::ReplaceIllegalChars(QStringLiteral("a/b:c"), QStringLiteral("_")), QStringLiteral("a_b_c"));
  EXPECT_EQ(TFile::ReplaceIllegalChars(QStringLiteral("a*?\"<>|\\#"), QStringLiteral("-"), QStringLiteral("#")),
            QStringLiteral("a--------"));
  EXPECT_TRUE(TFile::EstCheminUNC(QStringLiteral("\\\\srv\\x")));
  EXPECT_FALSE(TFile::EstCheminUNC(QStringLiteral("\\srv\\x")));
  EXPECT_EQ(TFile::ExpandName(QStringLiteral("a.txt")), QDir::currentPath() + QStringLiteral("/a.txt"));
  EXPECT_EQ(TFile::ExpandName(QStringLiteral("d\\a.txt")), QStringLiteral("d\\a.txt"));

  QTemporaryDir d;
  const QString f = d.filePath(QStringLiteral("Fichier.TXT"));
  QFile q(f);
  ASSERT_TRUE(q.open(QIODevice::WriteOnly));
  q.write("12345");
  q.close();
  EXPECT_TRUE(TFile::Exists(f));
  EXPECT_FALSE(TFile::Exists(d.path()));
  EXPECT_TRUE(TPath::Exists(d.path()));
  EXPECT_EQ(TFile::GetSize(f), 5);
  EXPECT_EQ(TFile::GetSize(d.filePath(QStringLiteral("absent"))), 0);
  EXPECT_GT(TFile::LastWriteTime(f).Valeur, 40000.0);
  EXPECT_GT(TFile::CreationTime(f).Valeur, 40000.0);
  EXPECT_EQ(TFile::CreationTime(d.filePath(QStringLiteral("absent"))).Valeur, 0.0);
  EXPECT_EQ(TFile::ExactFileCase(d.filePath(QStringLiteral("fichier.txt"))), f);
  EXPECT_EQ(TFile::ExactFileCase(d.filePath(QStringLiteral("autre.txt"))), QString());
  EXPECT_EQ(TFile::ExactFileCase(d.path() + u'/'), QString());

  // A link to a folder is deleted as a link, the folder stays.
  const QString lien = d.filePath(QStringLiteral("lien"));
  ASSERT_EQ(::symlink(QFile::encodeName(d.path()).constData(), QFile::encodeName(lien).constData()), 0);
  EXPECT_TRUE(TFile::Delete(lien));
  EXPECT_TRUE(QDir(d.path()).exists());
  EXPECT_TRUE(TFile::Delete(f));
  EXPECT_FALSE(TFile::Delete(f));
}

TEST(VHFile, ComparaisonEtTemporaires)
{
  QTemporaryDir d;
  auto ecrire = [&](const char* nom, const QByteArray& contenu) {
    QFile q(d.filePath(QLatin1String(nom)));
    q.open(QIODevice::WriteOnly);
    q.write(contenu);
    return q.fileName();
  };
  const QString a = ecrire("a", QByteArray(100000, 'x')), b = ecrire("b", QByteArray(100000, 'x'));
  const QString c = ecrire("c", QByteArray(99999, 'x') + 'y'), e = ecrire("e", "court");
  EXPECT_TRUE(TFile::SameFile(a, b));
  EXPECT_FALSE(TFile::SameFile(a, c));
  EXPECT_FALSE(TFile::SameFile(a, e));
  EXPECT_FALSE(TFile::SameFile(a, d.filePath(QStringLiteral("absent"))));

  EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(d.path()));
  EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(d.filePath(QStringLiteral("absent"))));
  const int avant = int(QDir(d.path()).entryList(QDir::Files).size());

  const QString t = TFile::NomFichierTemporaire(d.path(), QStringLiteral("KOLV"));
  EXPECT_TRUE(QFileInfo(t).fileName().startsWith(QStringLiteral("KOL")));
  EXPECT_TRUE(t.endsWith(QStringLiteral(".tmp")));
  EXPECT_TRUE(TFile::Exists(t));
  const QString x = TFile::NomFichierTemporaire(d.path(), QStringLiteral("KOL"), QStringLiteral(".xml"));
  EXPECT_TRUE(x.endsWith(QStringLiteral(".xml")));
  EXPECT_FALSE(QFile::exists(x));
  EXPECT_EQ(QDir(d.path()).entryList(QDir::Files).size(), avant + 1); // only the first one
}

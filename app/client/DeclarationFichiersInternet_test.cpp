// The embedded browser's declared files: found, missing, altered, paths that would leave the program's folder, and a
// declaration that is read bounded and without its DTD.
#include "app/client/DeclarationFichiersInternet.h"
#include "platform/crypto/Crypto.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;

namespace {

// A program's folder with "Declaration/main.xml" and one file "web/aide.html".
class DeclarationNavigateur : public ::testing::Test {
protected:
  void SetUp() override
  {
    QDir(Dossier.path()).mkpath(QStringLiteral("Declaration"));
    QDir(Dossier.path()).mkpath(QStringLiteral("web"));
    Ecrire(QStringLiteral("web/aide.html"), Contenu);
  }
  void Ecrire(const QString& chemin, const QByteArray& octets) const
  {
    QFile f(Dossier.filePath(chemin));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
  }
  QString Declarer(const QByteArray& fichiers) const
  {
    const QString chemin = Dossier.filePath(QStringLiteral("Declaration/main.xml"));
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Declaration><Partie Nom=\"Client\">" + fichiers +
            "</Partie><Partie Nom=\"Serveur\"><Fichier Chemin=\"absent.js\" Empreinte=\"00\"/></Partie>"
            "</Declaration>");
    return chemin;
  }
  QByteArray Empreinte() const { return platform::Hacher(platform::AlgoHachage::SHA256, Contenu.data(), 7).toHex(); }

  QTemporaryDir Dossier;
  const QByteArray Contenu = "<html/>";
};

} // namespace

TEST_F(DeclarationNavigateur, FichiersManquantsOuAlteres)
{
  const struct {
    const char* nom;
    QByteArray fichier;
    QStringList manquants;
    QStringList alteres;
  } cas[] = {
      {"intact", "<Fichier Chemin=\"web\\aide.html\" Empreinte=\"" + Empreinte() + "\"/>", {}, {}},
      {"empreinte en majuscules",
       "<Fichier Chemin=\"web/aide.html\" Empreinte=\"" + Empreinte().toUpper() + "\"/>",
       {},
       {}},
      {"altéré",
       "<Fichier Chemin=\"web/aide.html\" Empreinte=\"" + QByteArray(64, '0') + "\"/>",
       {},
       {"web/aide.html"}},
      {"manquant", "<Fichier Chemin=\"web/index.html\" Empreinte=\"00\"/>", {"web/index.html"}, {}},
      {"hors du dossier", "<Fichier Chemin=\"..\\..\\etc\\passwd\" Empreinte=\"00\"/>", {}, {"..\\..\\etc\\passwd"}},
      {"absolu", "<Fichier Chemin=\"/etc/passwd\" Empreinte=\"00\"/>", {}, {"/etc/passwd"}},
      {"lecteur", "<Fichier Chemin=\"C:\\Windows\\win.ini\" Empreinte=\"00\"/>", {}, {"C:\\Windows\\win.ini"}},
  };
  for (const auto& c : cas) {
    const TDeclarationFichiersInternet d(Declarer(c.fichier), QString(), QStringLiteral("Client"));
    EXPECT_EQ(d.NombreFichiers(), 1) << c.nom;
    EXPECT_EQ(d.Manquants(), c.manquants) << c.nom;
    EXPECT_EQ(d.Alteres(), c.alteres) << c.nom;
    EXPECT_EQ(d.ExisteFichiersIncorrects(), !c.manquants.isEmpty() || !c.alteres.isEmpty()) << c.nom;
  }
}

TEST_F(DeclarationNavigateur, MessageDesFichiersIncorrects)
{
  const TDeclarationFichiersInternet d(
      Declarer(
          "<Fichier Chemin=\"web/index.html\" Empreinte=\"00\"/><Fichier Chemin=\"web/aide.html\" Empreinte=\"1\"/>"),
      QString(), QStringLiteral("Client"));
  QString message;
  d.GetMessageFichiersIncorrects(message);
  EXPECT_EQ(message, QStringLiteral("Des fichiers du navigateur intégré sont manquants ou altérés :\r\n"
                                    "- manquant : web/index.html\r\n- altéré : web/aide.html"));
}

// No declaration declares nothing; one that cannot be read safely is itself reported, never half read.
TEST_F(DeclarationNavigateur, DeclarationIllisible)
{
  EXPECT_FALSE(TDeclarationFichiersInternet(Dossier.filePath(QStringLiteral("Declaration/absente.xml")), QString(),
                                            QStringLiteral("Client"))
                   .ExisteFichiersIncorrects());
  const QString chemin = Dossier.filePath(QStringLiteral("Declaration/main.xml"));
  const QByteArray illisibles[] = {
      "<Declaration><Partie Nom=\"Client\">",
      "<?xml version=\"1.0\"?><!DOCTYPE Declaration SYSTEM \"http://127.0.0.1:9/d.dtd\"><Declaration/>",
      "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><Declaration>&e;</Declaration>",
      "<Declaration>" + QByteArray(TDeclarationFichiersInternet::TailleMaximale, ' ') + "</Declaration>",
  };
  for (const QByteArray& texte : illisibles) {
    Ecrire(QStringLiteral("Declaration/main.xml"), texte);
    const TDeclarationFichiersInternet d(chemin, QString(), QStringLiteral("Client"));
    EXPECT_TRUE(d.ExisteFichiersIncorrects()) << texte.left(60).toStdString();
    EXPECT_EQ(d.NombreFichiers(), 0);
  }
}

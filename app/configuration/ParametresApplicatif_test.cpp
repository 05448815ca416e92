#include "app/configuration/ParametresApplicatif.h"
#include "app/configuration/VHDirectory.h"
#include "app/configuration/XMLUtils.h"
#include "app/testing/EssaisApplication.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kol {
namespace {

QString DossierCopies()
{
  QString d;
  TRecuperateurConfiguration r(false);
  r.RepertoireConfigurations(d);
  return d;
}

void Ecrire(const QString& chemin, const QByteArray& contenu)
{
  QDir().mkpath(QFileInfo(chemin).path());
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(contenu);
}

QByteArray Copie(const char* groupe)
{
  return QByteArray("<ROOT><") + groupe + " VERSION=\"3\"/></ROOT>";
}

class ParametresApplicatif : public ::testing::Test {
protected:
  void SetUp() override { QDir(DossierCopies()).removeRecursively(); }
  void TearDown() override { QDir(DossierCopies()).removeRecursively(); }

  IPtr<IPersistanceParametresApplicatif> Creer()
  {
    return NouvelleInterface<IPersistanceParametresApplicatif, TPersistanceParametresApplicatif>(
        fichier, NouvelleInterface<IRecuperateurConfiguration, TRecuperateurConfiguration>());
  }

  essai::TInformationApplicationEnregistree info;
  QTemporaryDir dossier;
  const QString fichier = dossier.filePath(QStringLiteral("Client.xcfg"));
};

TEST_F(ParametresApplicatif, NomsDesCopiesParVersion)
{
  QString nom;
  TRecuperateurConfiguration r(false);
  r.NomFichierEcriture(nom);
  EXPECT_TRUE(nom.endsWith(QStringLiteral("/Varnholt/KOLVANE/Client/21- 0.mxcfg"))) << nom.toStdString();
}

TEST_F(ParametresApplicatif, RecupereLaCopieLaPlusRecenteDUneVersionAnterieure)
{
  for (const char* nom : {"20- 0", "20-10", "21- 0", "19-x", "sans tiret", "22- 1"})
    Ecrire(DossierCopies() + QLatin1String(nom) + QStringLiteral(".mxcfg"),
           Copie(QByteArray("G").append(QByteArray(nom).replace(' ', '_').replace('-', '_')).constData()));
  auto p = Creer();
  NoeudXml groupe;
  bool precedente = false;
  int32_t version = 0;
  EXPECT_TRUE(p->LireGroupe(QStringLiteral("G20_10"), groupe, precedente, version));
  EXPECT_TRUE(precedente);
  EXPECT_EQ(version, 3);
  EXPECT_FALSE(p->LireGroupe(QStringLiteral("G21__0"), groupe, precedente, version)) << "the running version's own";
}

TEST_F(ParametresApplicatif, FichierEndommageSupprimeEtRemplace)
{
  Ecrire(DossierCopies() + QStringLiteral("20- 0.mxcfg"), Copie("ANCIEN"));
  QTemporaryDir ailleurs;
  const QString cible = ailleurs.filePath(QStringLiteral("cible.xcfg"));
  Ecrire(cible, "<AUTRE/>");
  struct Cas {
    const char* nom;
    std::function<void()> preparer;
  };
  const Cas cas[] = {
      {"racine autre que ROOT", [&] { Ecrire(fichier, "<AUTRE/>"); }},
      {"pas du XML", [&] { Ecrire(fichier, "\x01\x02 n'importe quoi"); }},
      {"vide", [&] { Ecrire(fichier, ""); }},
      {"avec une DTD", [&] { Ecrire(fichier, "<!DOCTYPE ROOT [<!ENTITY x \"y\">]><ROOT>&x;</ROOT>"); }},
      {"lien vers un autre fichier", [&] { ASSERT_TRUE(QFile::link(cible, fichier)); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    QFile::remove(fichier);
    c.preparer();
    auto p = Creer();
    EXPECT_FALSE(QFileInfo(fichier).exists() || QFileInfo(fichier).isSymLink());
    NoeudXml racine, groupe;
    p->Racine(racine);
    EXPECT_EQ(racine.Nom(), QStringLiteral("ROOT"));
    EXPECT_FALSE(racine.PremierEnfant());
    bool precedente = false;
    int32_t version = 0;
    EXPECT_TRUE(p->LireGroupe(QStringLiteral("ANCIEN"), groupe, precedente, version)) << "taken from the copy";
  }
  EXPECT_TRUE(QFile::exists(cible)) << "what a link pointed to is left alone";
}

TEST_F(ParametresApplicatif, SauverPuisRelire)
{
  {
    auto p = Creer();
    NoeudXml g;
    p->EcrireGroupe(QStringLiteral("LISTE"), 2, false, g);
    TXMLFormateur::AjouterElement(g, QStringLiteral("COLONNE"), QStringLiteral("Nom"), -1, g);
    p->EcrireGroupe(QStringLiteral("SANSVERSION"), 0, false, g);
    EXPECT_TRUE(p->Sauver());
  }
  EXPECT_TRUE(QFile::exists(DossierCopies() + QStringLiteral("21- 0.mxcfg")));
  auto p = Creer();
  NoeudXml racine, g;
  p->Racine(racine);
  QString version;
  EXPECT_TRUE(racine.LireAttribut(QStringLiteral("VERSION"), version));
  EXPECT_EQ(version, QStringLiteral("21.0.0.15"));
  bool precedente = true;
  int32_t v = 0;
  ASSERT_TRUE(p->LireGroupe(QStringLiteral("LISTE"), g, precedente, v));
  EXPECT_FALSE(precedente);
  EXPECT_EQ(v, 2);
  EXPECT_EQ(g.SelectionnerPremier(QStringLiteral("COLONNE")).Texte(), QStringLiteral("Nom"));
  ASSERT_TRUE(p->LireGroupe(QStringLiteral("SANSVERSION"), g, precedente, v));
  EXPECT_EQ(v, 1) << "no attribute reads as version 1";
  // Replacing drops the old content.
  p->EcrireGroupe(QStringLiteral("LISTE"), 3, true, g);
  EXPECT_FALSE(g.PremierEnfant());
  ASSERT_TRUE(p->LireGroupe(QStringLiteral("LISTE"), g, precedente, v));
  EXPECT_EQ(v, 3);
}

TEST_F(ParametresApplicatif, SauverEchoueDansUnDossierImpossible)
{
  Ecrire(dossier.filePath(QStringLiteral("fichier")), "x");
  auto p = NouvelleInterface<IPersistanceParametresApplicatif, TPersistanceParametresApplicatif>(
      dossier.filePath(QStringLiteral("fichier/sous/p.xcfg")), nullptr);
  EXPECT_FALSE(p->Sauver());
}

TEST(Dossiers, CopieSansEcraserNiSuivreLesLiens)
{
  QTemporaryDir racine;
  const QString src = racine.filePath(QStringLiteral("src")), dst = racine.filePath(QStringLiteral("dst"));
  Ecrire(src + QStringLiteral("/a.txt"), "source");
  Ecrire(src + QStringLiteral("/sous/b.txt"), "b");
  Ecrire(src + QStringLiteral("/.cache/c.txt"), "c");
  QDir().mkpath(src + QStringLiteral("/vide/rien"));
  QFile::link(racine.path(), src + QStringLiteral("/boucle"));
  Ecrire(dst + QStringLiteral("/a.txt"), "destination");
  int pas = 0;
  EXPECT_FALSE(TDirectory::CopyDirectory(src, dst, true, [&] { ++pas; }));
  EXPECT_EQ(pas, 2);
  QFile a(dst + QStringLiteral("/a.txt"));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), QByteArray("destination"));
  EXPECT_TRUE(QFile::exists(dst + QStringLiteral("/sous/b.txt")));
  EXPECT_FALSE(QFileInfo::exists(dst + QStringLiteral("/.cache")));
  EXPECT_FALSE(QFileInfo::exists(dst + QStringLiteral("/boucle")));
  EXPECT_TRUE(QFileInfo(dst + QStringLiteral("/vide")).isDir()) << "with empty folders";
  EXPECT_FALSE(QFileInfo::exists(dst + QStringLiteral("/vide/rien"))) << "a folder with nothing is not reproduced";
  EXPECT_EQ(TDirectory::AllFilesCount(src, QStringLiteral("*.*"), true), 2);
  EXPECT_EQ(TDirectory::GetDirectories(src),
            (QStringList{QStringLiteral("boucle"), QStringLiteral("sous"), QStringLiteral("vide")}));
  // Deleting goes through the link, never into what it points to.
  EXPECT_TRUE(TDirectory::Delete(src, true));
  EXPECT_TRUE(QFile::exists(dst + QStringLiteral("/a.txt")));
  EXPECT_FALSE(TDirectory::Exists(src));
  EXPECT_FALSE(TDirectory::CreateDirectory(QString()));
}

} // namespace
} // namespace kol

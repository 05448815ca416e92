#include "platform/registry/RegistreFichiers.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kol {
namespace {

class RegistreFichiersTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    RegistreFichiers::DefinirCheminRuche(RucheRegistre::Machine, dossier.filePath(QStringLiteral("m/Registre.json")));
    RegistreFichiers::DefinirCheminRuche(RucheRegistre::Utilisateur,
                                         dossier.filePath(QStringLiteral("u/Registre.json")));
  }
  void TearDown() override
  {
    RegistreFichiers::DefinirCheminRuche(RucheRegistre::Machine, {});
    RegistreFichiers::DefinirCheminRuche(RucheRegistre::Utilisateur, {});
  }
  QTemporaryDir dossier;
  const RucheRegistre U = RucheRegistre::Utilisateur;
};

TEST_F(RegistreFichiersTest, LesQuatreTypesSontRelusTelsQuels)
{
  const QString cle = QStringLiteral("Software\\Varnholt\\Essai");
  const struct {
    const char* nom;
    TValeurRegistre v;
  } cas[] = {
      {"Texte", TValeurRegistre::DeChaine(QStringLiteral("C:\\Bases\\École.kol"))},
      {"Vide", TValeurRegistre::DeChaine(QString())},
      {"Entier", TValeurRegistre::DEntier(4294967295u)},
      {"Multi", TValeurRegistre::DeMulti({QStringLiteral("a"), QString(), QStringLiteral("ß")})},
      {"Binaire", TValeurRegistre::DeBinaire(QByteArray("\x00\x01\xFF", 3))},
  };
  for (const auto& c : cas) ASSERT_EQ(RegistreFichiers::EcrireValeur(U, cle, QString::fromLatin1(c.nom), c.v), 0);
  for (const auto& c : cas) {
    TValeurRegistre lu;
    ASSERT_EQ(RegistreFichiers::LireValeur(U, cle, QString::fromLatin1(c.nom), lu), 0) << c.nom;
    EXPECT_TRUE(lu == c.v) << c.nom;
  }
  EXPECT_TRUE(QFile::exists(dossier.filePath(QStringLiteral("u/Registre.json"))));
  EXPECT_EQ(QFile::permissions(dossier.filePath(QStringLiteral("u/Registre.json"))) & 0x0077, 0);
}

TEST_F(RegistreFichiersTest, NomsSansEgardALaCasseEtCheminsNormalises)
{
  ASSERT_EQ(RegistreFichiers::EcrireValeur(U, QStringLiteral("Software\\Varnholt\\Session"), QStringLiteral("Base 1"),
                                           TValeurRegistre::DeChaine(QStringLiteral("x"))),
            0);
  // Overwriting through another case keeps one value, under its first spelling.
  ASSERT_EQ(RegistreFichiers::EcrireValeur(U, QStringLiteral("\\SOFTWARE\\varnholt\\\\session\\"),
                                           QStringLiteral("BASE 1"), TValeurRegistre::DeChaine(QStringLiteral("y"))),
            0);
  TValeurRegistre v;
  ASSERT_EQ(RegistreFichiers::LireValeur(U, QStringLiteral("software\\VARNHOLT\\Session"), QStringLiteral("base 1"), v),
            0);
  EXPECT_EQ(v.Chaine, QStringLiteral("y"));
  QStringList noms;
  ASSERT_EQ(RegistreFichiers::NomsValeurs(U, QStringLiteral("Software\\Varnholt\\Session"), noms), 0);
  EXPECT_EQ(noms, QStringList{QStringLiteral("Base 1")});
  // Parents are keys of their own.
  EXPECT_EQ(RegistreFichiers::OuvrirCle(U, QStringLiteral("Software"), true), 0);
  ASSERT_EQ(RegistreFichiers::SousCles(U, QStringLiteral("software\\varnholt"), noms), 0);
  EXPECT_EQ(noms, QStringList{QStringLiteral("Session")});
}

TEST_F(RegistreFichiersTest, AbsencesEtRuchesSeparees)
{
  TValeurRegistre v;
  EXPECT_EQ(RegistreFichiers::LireValeur(U, QStringLiteral("Software\\X"), QStringLiteral("a"), v),
            CodeRegistre::Introuvable);
  EXPECT_EQ(RegistreFichiers::OuvrirCle(U, QStringLiteral("Software\\X"), false), CodeRegistre::Introuvable);
  EXPECT_EQ(RegistreFichiers::EcrireValeur(U, QString(), QStringLiteral("a"), v), CodeRegistre::Parametre);
  ASSERT_EQ(RegistreFichiers::CreerCle(U, QStringLiteral("Software\\X")), 0);
  EXPECT_EQ(RegistreFichiers::LireValeur(U, QStringLiteral("Software\\X"), QStringLiteral("a"), v),
            CodeRegistre::Introuvable);
  ASSERT_EQ(RegistreFichiers::EcrireValeur(RucheRegistre::Machine, QStringLiteral("Software\\X"), QStringLiteral("a"),
                                           TValeurRegistre::DEntier(3)),
            0);
  EXPECT_EQ(RegistreFichiers::LireValeur(U, QStringLiteral("Software\\X"), QStringLiteral("a"), v),
            CodeRegistre::Introuvable);
  ASSERT_EQ(RegistreFichiers::LireValeur(RucheRegistre::Machine, QStringLiteral("Software\\X"), QStringLiteral("A"), v),
            0);
  EXPECT_EQ(v.Entier, 3u);
}

TEST_F(RegistreFichiersTest, SuppressionDUneCleEtDeSesSousCles)
{
  const auto un = TValeurRegistre::DEntier(1);
  ASSERT_EQ(RegistreFichiers::EcrireValeur(U, QStringLiteral("A\\B\\C"), QStringLiteral("v"), un), 0);
  ASSERT_EQ(RegistreFichiers::EcrireValeur(U, QStringLiteral("A\\BB"), QStringLiteral("v"), un), 0);
  ASSERT_EQ(RegistreFichiers::SupprimerCle(U, QStringLiteral("a\\b")), 0);
  EXPECT_EQ(RegistreFichiers::OuvrirCle(U, QStringLiteral("A\\B\\C"), false), CodeRegistre::Introuvable);
  EXPECT_EQ(RegistreFichiers::OuvrirCle(U, QStringLiteral("A\\BB"), false), 0);
  ASSERT_EQ(RegistreFichiers::SupprimerValeur(U, QStringLiteral("A\\BB"), QStringLiteral("V")), 0);
  EXPECT_EQ(RegistreFichiers::SupprimerValeur(U, QStringLiteral("A\\BB"), QStringLiteral("V")),
            CodeRegistre::Introuvable);
}

TEST_F(RegistreFichiersTest, UneRucheCorrompueNEstNiLueNiEcrasee)
{
  const QString chemin = RegistreFichiers::CheminRuche(U);
  QDir().mkpath(QFileInfo(chemin).absolutePath());
  const char* contenus[] = {
      "{pas du json",
      "{\"Cles\": 3}",
      "{\"Cles\": [{\"Chemin\": \"A\", \"Valeurs\": [{\"Nom\": \"v\", \"Type\": 4, \"Donnee\": -1}]}]}",
      "{\"Cles\": [{\"Chemin\": \"A\", \"Valeurs\": [{\"Nom\": \"v\", \"Type\": 3, \"Donnee\": \"@@\"}]}]}",
      "{\"Cles\": [{\"Chemin\": \"\\\\\", \"Valeurs\": []}]}",
  };
  for (const char* contenu : contenus) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenu);
    f.close();
    TValeurRegistre v;
    EXPECT_EQ(RegistreFichiers::LireValeur(U, QStringLiteral("A"), QStringLiteral("v"), v),
              CodeRegistre::DonneesInvalides)
        << contenu;
    EXPECT_EQ(RegistreFichiers::EcrireValeur(U, QStringLiteral("A"), QStringLiteral("v"), v),
              CodeRegistre::DonneesInvalides);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(contenu));
  }
}

TEST_F(RegistreFichiersTest, EmplacementsStandard)
{
  RegistreFichiers::DefinirCheminRuche(RucheRegistre::Machine, {});
  RegistreFichiers::DefinirCheminRuche(U, {});
  EXPECT_EQ(RegistreFichiers::CheminRuche(U),
            qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Varnholt/Registre.json"));
  EXPECT_TRUE(
      RegistreFichiers::CheminRuche(RucheRegistre::Machine)
          .startsWith(qEnvironmentVariable("XDG_CONFIG_DIRS").section(u':', 0, 0) + QStringLiteral("/Varnholt/")));
}

} // namespace
} // namespace kol

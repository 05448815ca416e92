#include "net/platform/ComposantRegistre.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace kol;

namespace {

const QString Traces = QStringLiteral("Software\\Varnholt\\Traces");

class ComposantRegistreTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ruche = dossier.filePath(QStringLiteral("m/R.json"));
    RegistreFichiers::DefinirCheminRuche(RucheRegistre::Machine, ruche);
    ASSERT_EQ(RegistreFichiers::EcrireValeur(RucheRegistre::Machine, Traces, QStringLiteral("DebugME"),
                                             TValeurRegistre::DEntier(3)),
              CodeRegistre::Succes);
    ASSERT_EQ(RegistreFichiers::EcrireValeur(RucheRegistre::Machine, Traces, QStringLiteral("Texte"),
                                             TValeurRegistre::DeChaine(QStringLiteral("3"))),
              CodeRegistre::Succes);
    registre.Racine = Traces;
  }
  void TearDown() override { RegistreFichiers::DefinirCheminRuche(RucheRegistre::Machine, {}); }

  QTemporaryDir dossier;
  QString ruche;
  ComposantRegistre::TRegistre registre;
};

TEST_F(ComposantRegistreTest, LectureEtErreurs)
{
  struct Cas {
    const char16_t* racine;
    const char16_t* nom;
    int32_t attendu;
    const char16_t* erreur; // empty: no error
  };
  const Cas cas[] = {
      {u"Software\\Varnholt\\Traces", u"DebugME", 3, u""},
      {u"software\\VARNHOLT\\traces", u"debugme", 3, u""}, // names without regard to case
      {u"Software\\Varnholt\\Traces", u"Absente", -1,
       u"Key \"Absente\" not found in path \"Software\\Varnholt\\Traces\""},
      // A string is no 4-byte integer, even when it reads as one.
      {u"Software\\Varnholt\\Traces", u"Texte", -1, u"Key \"Texte\" not found in path \"Software\\Varnholt\\Traces\""},
      {u"Software\\Varnholt\\Nulle", u"DebugME", -1,
       u"Échec à l'ouverture de la clé de registre \"Software\\Varnholt\\Nulle\". Erreur #2"},
  };
  for (const Cas& c : cas) {
    registre.Racine = QString::fromUtf16(c.racine);
    SCOPED_TRACE(registre.Racine.toStdString());
    for (int32_t vue : {0, ComposantRegistre::VueRegistre32, ComposantRegistre::VueRegistre64}) {
      EXPECT_EQ(registre.LireEntierMachine(QString::fromUtf16(c.nom), -1, vue), c.attendu);
      EXPECT_EQ(registre.Erreur(), c.erreur[0] != 0);
      EXPECT_EQ(registre.MessageErreur(), QString::fromUtf16(c.erreur));
    }
  }
  // A good read after a failed one clears the error.
  registre.Racine = QStringLiteral("Software\\Varnholt\\Nulle");
  registre.LireEntierMachine(QStringLiteral("DebugME"), 0);
  ASSERT_TRUE(registre.Erreur());
  int32_t v = 0;
  EXPECT_TRUE(registre.LireEntier(RucheRegistre::Machine, Traces, 0, v, QStringLiteral("DebugME")));
  EXPECT_EQ(v, 3);
  EXPECT_FALSE(registre.Erreur());
  EXPECT_TRUE(registre.MessageErreur().isEmpty());
}

TEST_F(ComposantRegistreTest, CleSansAccesComplet)
{
  if (::geteuid() == 0) GTEST_SKIP() << "root writes every file: the refusal cannot be shown";
  ASSERT_TRUE(QFile::setPermissions(ruche, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  // Readable but not writable: full access is refused, the default comes back with the open error.
  EXPECT_EQ(registre.LireEntierMachine(QStringLiteral("DebugME"), 7), 7);
  EXPECT_TRUE(registre.Erreur());
  EXPECT_EQ(registre.MessageErreur(),
            QStringLiteral("Échec à l'ouverture de la clé de registre \"Software\\Varnholt\\Traces\". Erreur #5"));
  QFile::setPermissions(ruche, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

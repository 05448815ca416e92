#include "server/serveur/UtilisateursServeur.h"
#include "core/object/Sources.h"
#include "core/testing/Essais.h"
#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>
#include <set>

using namespace kol;
using namespace kol::serveur;
using kol::essai::MessageDe;

TEST(UtilisateursServeur, LectureDuFichier)
{
  const TUtilisateursServeur u = TUtilisateursServeur::DepuisTexte(
      QStringLiteral("# comptes\r\ndupont:s3cret\r\n\n  martin : a:b \nélève:été\n"), QStringLiteral("f"));
  ASSERT_EQ(u.Liste().size(), 3u);
  // Held as the client's blocks hold them: the login trimmed and upper-cased, the password upper-cased only.
  EXPECT_EQ(u.Liste()[1].Login, QStringLiteral("MARTIN"));
  EXPECT_EQ(u.Liste()[1].MotDePasse, QStringLiteral(" A:B ")); // everything after the first ':'
  EXPECT_EQ(u.Liste()[2].Login, QStringLiteral("ÉLÈVE"));
  EXPECT_EQ(u.ParLogin(QStringLiteral("ÉLÈVE"))->Ident, 3u);
  EXPECT_EQ(u.ParLogin(QStringLiteral(" élève\t"))->Ident, 3u);
  EXPECT_EQ(u.ParLogin(QStringLiteral("personne")), nullptr);
  EXPECT_EQ(u.ParIdent(1)->MotDePasse, QStringLiteral("S3CRET"));
  EXPECT_EQ(u.ParIdent(4), nullptr);
}

TEST(UtilisateursServeur, FichiersRefuses)
{
  struct Cas {
    QString texte, message;
  };
  const Cas cas[] = {
      {QStringLiteral("a:b\nsans-mot-de-passe\n"),
       QStringLiteral("Ligne 2 du fichier des utilisateurs \"f\" : \"login:mot de passe\" attendu")},
      {QStringLiteral(":x"),
       QStringLiteral("Ligne 1 du fichier des utilisateurs \"f\" : \"login:mot de passe\" attendu")},
      {QStringLiteral("a:"),
       QStringLiteral("Ligne 1 du fichier des utilisateurs \"f\" : \"login:mot de passe\" attendu")},
      {QString(33, u'x') + QStringLiteral(":p"),
       QStringLiteral("Ligne 1 du fichier des utilisateurs \"f\" : \"login:mot de passe\" attendu")},
      {QStringLiteral("Dupont:a\ndupont:b"), QStringLiteral("Le login \"dupont\" est donné deux fois")},
      {QStringLiteral("a:") + QString(13, u'p'),
       QStringLiteral("Le mot de passe de \"a\" est trop long : 12 caractères au plus")},
      {QStringLiteral("# rien\n"), QStringLiteral("Le fichier des utilisateurs \"f\" ne contient aucun utilisateur")},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(MessageDe([&] { TUtilisateursServeur::DepuisTexte(c.texte, QStringLiteral("f")); }), c.message)
        << c.texte.toStdString();
  EXPECT_EQ(MessageDe([] { TUtilisateursServeur::DepuisFichier(QStringLiteral("/nulle/part")); }),
            QStringLiteral("Impossible de lire le fichier des utilisateurs \"/nulle/part\""));
}

TEST(UtilisateursServeur, MotsDePasseGeneres)
{
  const TUtilisateursServeur u = TUtilisateursServeur::Generer({QStringLiteral("a"), QStringLiteral("b")});
  ASSERT_EQ(u.Liste().size(), 2u);
  EXPECT_EQ(u.Liste()[0].MotDePasse.size(), 12);
  EXPECT_NE(u.Liste()[0].MotDePasse, u.Liste()[1].MotDePasse);
  // Every character of the alphabet comes up, and only those: upper case, as the client sends it, without
  // look-alikes.
  std::set<QChar> vus;
  const QString m = MotDePasseAleatoire(4000);
  for (QChar c : m) vus.insert(c);
  EXPECT_EQ(vus.size(), 32u);
  EXPECT_EQ(m, m.toUpper());
  EXPECT_EQ(vus.count(u'0') + vus.count(u'O') + vus.count(u'1') + vus.count(u'I'), 0u);
  // From the random source, one byte a character.
  int appels = 0;
  DefinirSourceAleatoire([&](void* d, size_t n) { std::memset(d, appels++ == 0 ? 250 : 3, n); });
  EXPECT_EQ(MotDePasseAleatoire(2), QStringLiteral("4D"));
  DefinirSourceAleatoire({});
}

// Teachers and school-life members connect under the guest account; each mode has its own logins, and the users
// (whose list builds the users base) stay apart.
TEST(UtilisateursServeur, Personnes)
{
  TUtilisateursServeur u;
  u.Ajouter(QStringLiteral("durand"), QStringLiteral("x"));
  u.AjouterPersonne(1, QStringLiteral(" durand "), QStringLiteral("prof1"), 42);
  u.AjouterPersonne(2, QStringLiteral("durand"), QStringLiteral("cpe"), 43);
  ASSERT_EQ(u.Personnes().size(), 2u);
  EXPECT_EQ(u.Liste().size(), 1u);
  const TUtilisateurServeur& p = u.Personnes()[0];
  EXPECT_EQ(p.Login, QStringLiteral("INV"));
  EXPECT_TRUE(p.MotDePasse.isEmpty());
  EXPECT_EQ(p.LoginEtendu, QStringLiteral("DURAND"));
  EXPECT_EQ(p.MotDePasseEtendu, QStringLiteral("PROF1"));
  EXPECT_EQ(p.Genre, 1);
  EXPECT_EQ(p.IdentEtendu, 42u);
  EXPECT_EQ(p.Ident, 0u);

  struct Cas {
    uint8_t mode;
    QString login, motDePasse, message;
  };
  const Cas cas[] = {
      {0, QStringLiteral("a"), QStringLiteral("b"),
       QStringLiteral("Le mode de connexion 0 n'est pas celui d'une personne")},
      {3, QStringLiteral("a"), QStringLiteral("b"),
       QStringLiteral("Le mode de connexion 3 n'est pas celui d'une personne")},
      {1, QStringLiteral("Durand"), QStringLiteral("b"), QStringLiteral("Le login \"Durand\" est donné deux fois")},
      {1, QStringLiteral("a"), QString(13, u'p'),
       QStringLiteral("Le mot de passe de \"a\" est trop long : 12 caractères au plus")},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(MessageDe([&] { u.AjouterPersonne(c.mode, c.login, c.motDePasse, 1); }), c.message) << int(c.mode);
  EXPECT_EQ(u.Personnes().size(), 2u);
}

// The terminal views over a scripted input: choices by number or default, the end of input as giving up, the
// password taken once from the environment and wiped from it, never written out.
#include "app/client/VuesConsoleConnexion.h"
#include <QBuffer>
#include <gtest/gtest.h>

using namespace kol;

namespace {

struct TConsoleEssai {
  explicit TConsoleEssai(const QByteArray& aEntree)
  {
    Entree.setData(aEntree);
    Entree.open(QIODevice::ReadOnly);
    Sortie.open(QIODevice::WriteOnly);
  }
  QString Ecrit()
  {
    Console.Sortie().flush();
    return QString::fromUtf8(Sortie.data());
  }
  QBuffer Entree;
  QBuffer Sortie;
  TConsole Console{&Entree, &Sortie};
};

} // namespace

TEST(VuesConsoleConnexion, Choix)
{
  TConsoleEssai e("\n3\nx\n9\n2\n");
  TVueConsoleEcranClient vue(e.Console, {});
  const QStringList lignes{QStringLiteral("Un"), QStringLiteral("&Deux"), QStringLiteral("Trois")};
  EXPECT_EQ(vue.Choisir(QStringLiteral("Question"), lignes, 1), 1);
  EXPECT_EQ(vue.Choisir(QStringLiteral("Question"), lignes, 1), 2);
  // Answers that name no line are asked again.
  EXPECT_EQ(vue.Choisir(QStringLiteral("Question"), lignes, 0), 1);
  EXPECT_EQ(vue.Choisir(QStringLiteral("Question"), lignes, 0), std::nullopt);
  EXPECT_TRUE(e.Ecrit().contains(QStringLiteral("  2. Deux")));
}

TEST(VuesConsoleConnexion, Saisies)
{
  TConsoleEssai e("\nabcdef\no\n");
  TVueConsoleEcranClient vue(e.Console, {});
  EXPECT_EQ(vue.Saisir(QStringLiteral("Port TCP"), QStringLiteral("49300"), 30), QStringLiteral("49300"));
  EXPECT_EQ(vue.Saisir(QStringLiteral("Port TCP"), {}, 3), QStringLiteral("abc"));
  EXPECT_TRUE(vue.Confirmer(QStringLiteral("Confirmez-vous ?")));
  EXPECT_FALSE(vue.Confirmer(QStringLiteral("Confirmez-vous ?")));
  EXPECT_EQ(vue.Saisir(QStringLiteral("Port TCP"), {}, 3), std::nullopt);
}

// Without questions the defaults answer; the identifier given by the caller answers once.
TEST(VuesConsoleConnexion, SansQuestions)
{
  TConsoleEssai e("martin\n");
  TVueConsoleIdentification vue(e.Console, {QStringLiteral("dupont"), true});
  EXPECT_EQ(vue.Choisir(QStringLiteral("Mode"), {QStringLiteral("a"), QStringLiteral("b")}, 1), 1);
  EXPECT_EQ(vue.SaisirIdentifiant(QStringLiteral("Identifiant de connexion"), 32), QStringLiteral("dupont"));
  EXPECT_EQ(vue.SaisirIdentifiant(QStringLiteral("Identifiant de connexion"), 32), QStringLiteral("martin"));
}

TEST(VuesConsoleConnexion, MotDePasse)
{
  TConsoleEssai e("tape\n");
  TVueConsoleIdentification vue(e.Console, {});
  qputenv(VariableMotDePasse, "Secr3t");
  EXPECT_EQ(vue.SaisirMotDePasse(QStringLiteral("Mot de passe :")), QStringLiteral("Secr3t"));
  EXPECT_FALSE(qEnvironmentVariableIsSet(VariableMotDePasse));
  // Refused, it is asked for next time.
  EXPECT_EQ(vue.SaisirMotDePasse(QStringLiteral("Mot de passe :")), QStringLiteral("tape"));
  EXPECT_EQ(vue.SaisirMotDePasse(QStringLiteral("Mot de passe :")), std::nullopt);
  const QString ecrit = e.Ecrit();
  EXPECT_FALSE(ecrit.contains(QStringLiteral("Secr3t")));
  EXPECT_FALSE(ecrit.contains(QStringLiteral("tape")));
  EXPECT_TRUE(ecrit.contains(QStringLiteral("Mot de passe :")));
}

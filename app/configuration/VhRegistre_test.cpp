#include "app/configuration/VhRegistre.h"
#include "app/testing/EssaisApplication.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

using VhRegistre::TRegistre;

class Registre : public ::testing::Test {
protected:
  essai::TRuchesTemporaires ruches;
  TRegistre r{QStringLiteral("Software\\Varnholt\\Essai")};
};

TEST_F(Registre, DeuxRuchesSelonLOrdreDeLecture)
{
  struct Cas {
    const char* nom;
    std::optional<int32_t> machine, utilisateur;
    TypeOrdreLectureClefs ordre;
    int32_t attendu;
  };
  using enum TypeOrdreLectureClefs;
  const Cas cas[] = {
      {"machine seule", 3, {}, OLC_MachineUser, 3}, {"utilisateur gagne", 3, 7, OLC_MachineUser, 7},
      {"machine gagne", 3, 7, OLC_UserMachine, 3},  {"utilisateur seul, ordre inverse", {}, 7, OLC_UserMachine, 7},
      {"aucune", {}, {}, OLC_MachineUser, -1},      {"ordre inconnu", 3, 7, TypeOrdreLectureClefs(9), -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    RegistreFichiers::SupprimerCle(RucheRegistre::Machine, r.FPath);
    RegistreFichiers::SupprimerCle(RucheRegistre::Utilisateur, r.FPath);
    if (c.machine) r.EcrireMachineClefInt(QStringLiteral("N"), *c.machine);
    if (c.utilisateur) r.EcrireUserClefInt(QStringLiteral("N"), *c.utilisateur);
    EXPECT_EQ(r.LireClefsInt(QStringLiteral("N"), -1, c.ordre), c.attendu);
    QString s;
    if (c.machine) r.EcrireMachineClefStr(QStringLiteral("S"), QString::number(*c.machine));
    if (c.utilisateur) r.EcrireUserClefStr(QStringLiteral("S"), QString::number(*c.utilisateur));
    r.LireClefsStr(QStringLiteral("S"), QStringLiteral("-1"), c.ordre, s);
    EXPECT_EQ(s, QString::number(c.attendu));
  }
}

TEST_F(Registre, LecturesAvecDefautEtErreurSignalee)
{
  QString s = QStringLiteral("ancienne");
  r.LireUserClefStr(QStringLiteral("absente"), QStringLiteral("défaut"), s);
  EXPECT_EQ(s, QStringLiteral("défaut"));
  EXPECT_TRUE(r.FWasError);
  EXPECT_EQ(r.FErrorMessage, QStringLiteral("Échec à l'ouverture de la clé de registre \"Software\\Varnholt\\Essai\". "
                                            "Erreur #2"));
  r.LireUserClef(r.FPath, QStringLiteral("absente"), s);
  EXPECT_TRUE(s.isEmpty());

  r.EcrireUserClefStr(QStringLiteral("Texte"), QStringLiteral("valeur"));
  EXPECT_FALSE(r.FWasError);
  EXPECT_EQ(r.LireUserClefInt(QStringLiteral("Texte"), 12), 12) << "a text is not an integer";
  EXPECT_EQ(r.FErrorMessage, QStringLiteral("Key \"Texte\" not found in path \"Software\\Varnholt\\Essai\""));
  r.LireUserClefStr(QStringLiteral("Texte"), {}, s);
  EXPECT_FALSE(r.FWasError);
  EXPECT_TRUE(r.FErrorMessage.isEmpty()) << "each operation starts by clearing the error";
  EXPECT_EQ(s, QStringLiteral("valeur"));
}

TEST_F(Registre, TexteLuDansDeuxCentCinquanteCinqOctets)
{
  struct Cas {
    int longueur;
    bool lu;
  };
  for (const Cas c : {Cas{127, true}, Cas{128, false}, Cas{200, false}}) {
    SCOPED_TRACE(c.longueur);
    const QString valeur(c.longueur, u'x');
    r.EcrireMachineClefStr(QStringLiteral("Long"), valeur);
    QString lu;
    r.LireMachineClefStr(QStringLiteral("Long"), QStringLiteral("défaut"), lu);
    EXPECT_EQ(r.FWasError, !c.lu);
    EXPECT_EQ(lu, c.lu ? valeur : QStringLiteral("défaut"));
    if (!c.lu) {
      EXPECT_TRUE(r.FErrorMessage.startsWith(QStringLiteral("Impossible de lire la valeur chaîne de la clé")));
    }
  }
  // Written cut to 256 characters.
  r.EcrireUserClefStr(QStringLiteral("TresLong"), QString(300, u'y'));
  TValeurRegistre v;
  ASSERT_EQ(RegistreFichiers::LireValeur(RucheRegistre::Utilisateur, r.FPath, QStringLiteral("TresLong"), v), 0);
  EXPECT_EQ(v.Chaine.size(), 256);
}

TEST_F(Registre, MultiChaines)
{
  r.EcrireUserClefMultiStr(QStringLiteral("M"), {QStringLiteral("a"), QString(), QStringLiteral("b")});
  QStringList l{QStringLiteral("ancien")};
  r.LireUserClefMultiStr(QStringLiteral("M"), l);
  EXPECT_EQ(l, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
  QStringList garde{QStringLiteral("gardée")};
  r.LireUserClefMultiStr(QStringLiteral("absente"), garde);
  EXPECT_TRUE(r.FWasError);
  EXPECT_TRUE(r.FErrorMessage.startsWith(QStringLiteral("Erreur en lisant la valeur (multi-chaînes) de la clé")));
  EXPECT_EQ(garde, QStringList{QStringLiteral("gardée")});

  r.EcrireMachineClefMultiStr(QStringLiteral("M"), {QStringLiteral("machine")});
  EXPECT_EQ(r.LireClefsMultiStr(QStringLiteral("M"), {}, TypeOrdreLectureClefs::OLC_UserMachine),
            QStringList{QStringLiteral("machine")});
  EXPECT_EQ(r.LireClefsMultiStr(QStringLiteral("M"), {}, TypeOrdreLectureClefs::OLC_MachineUser),
            (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(Registre, DestructionDUneCleSansSousCle)
{
  r.EcrireUserClef(r.FPath + QStringLiteral("\\Feuille"), QStringLiteral("v"), QStringLiteral("1"));
  r.EcrireUserClef(r.FPath + QStringLiteral("\\Branche\\Sous"), QStringLiteral("v"), QStringLiteral("1"));
  r.DetruireUserClef(QStringLiteral("Branche"));
  EXPECT_TRUE(r.FWasError) << "a key with sub-keys stays";
  EXPECT_EQ(RegistreFichiers::OuvrirCle(RucheRegistre::Utilisateur, r.FPath + QStringLiteral("\\Branche"), false), 0);
  r.DetruireUserClef(QStringLiteral("Feuille"));
  EXPECT_FALSE(r.FWasError);
  EXPECT_NE(RegistreFichiers::OuvrirCle(RucheRegistre::Utilisateur, r.FPath + QStringLiteral("\\Feuille"), false), 0);
}

} // namespace
} // namespace kol

#include "app/client/GestionBaseUtilisateurs.h"
#include "app/application/FenetresMessages.h"
#include "core/serial/Resultat.h"
#include "core/testing/Essais.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/tables/TableUTI_AffectationUtilisateur.h"
#include "data/tables/TableUTI_Utilisateur.h"
#include "net/client/TableUTI_ProfilServeur.h"
#include "server/serveur/BaseUtilisateursServeur.h"
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::MessageDe;

namespace {

QByteArray FluxServeur(const QStringList& ALogins)
{
  serveur::TUtilisateursServeur u;
  for (const QString& l : ALogins) u.Ajouter(l, QStringLiteral("secret"));
  return serveur::TBaseUtilisateursServeur(u).Flux();
}

QByteArray FluxServeurAncien(const QStringList& ALogins)
{
  serveur::TUtilisateursServeur u;
  for (const QString& l : ALogins) u.Ajouter(l, QStringLiteral("secret"));
  return serveur::TBaseUtilisateursServeur(u).FluxAncien();
}

// The failure's message and those of the results it carries.
QString Messages(const std::function<void()>& AAction)
{
  try {
    AAction();
  } catch (EResultat& e) {
    QStringList l{e.Message()};
    if (IPtr<IResultat> r = e.GetResultat())
      for (const IPtr<IResultat>& s : r->TousLesSousResultats()) l << s->Message();
    return l.join(QStringLiteral(" | "));
  } catch (const Exception& e) {
    return e.Message();
  }
  return {};
}

void Lire(TGestionBaseUtilisateurs& AGestion, QByteArray AOctets)
{
  QBuffer b(&AOctets);
  b.open(QIODevice::ReadOnly);
  AGestion.Lire(&b, false);
}

struct TGestion : ::testing::Test {
  void SetUp() override { g->CreerBase(); }
  TBaseXiUtilisateurs& B() { return *g->GetBase(); }
  uint32_t ParLogin(const char16_t* ALogin) { return B().XiUtilisateur()->NumeroParLogin(EcrireLoginCrypte(ALogin)); }
  Possede<TGestionBaseUtilisateurs> g{Nouveau<TGestionBaseUtilisateurs>(QString(), false)};
};

} // namespace

TEST_F(TGestion, BaseDuServeurLueEtRemplacee)
{
  // the client creates nothing by itself
  for (TXi* t : B().Tables()) EXPECT_EQ(t->NombreArticles(), 0u);
  Lire(*g, FluxServeur({"alice", "bob"}));
  TXiUtilisateur& u = *B().XiUtilisateur();
  const uint32_t profil = B().XiProfilServeur()->NumeroProfilInitial();
  ASSERT_NE(profil, 0u);
  const uint32_t alice = ParLogin(u"ALICE");
  ASSERT_NE(alice, 0u);
  EXPECT_TRUE(B().XiAffectationUtilisateur()->PeutSeConnecter(alice, profil));
  EXPECT_TRUE(B().XiAffectationUtilisateur()->EstAdministrateur(alice, profil));
  // the built-in articles are known and kept from changes
  EXPECT_EQ(u.NumeroSuperviseur(), ParLogin(u"SPR"));
  EXPECT_FALSE(u.ArticleSupprimable(u.NumeroSuperviseur()));
  EXPECT_NE(B().XiGroupeUtilisateurs()->NumeroGroupeAdministration(), 0u);
  // the server sends no password
  EXPECT_EQ(LireMotDePasseCrypte(u.EnregistrementType(alice)->MotDePasse), QString());

  // bob left the server: he leaves the client's base, the others keep their numbers
  const uint32_t superviseur = u.NumeroSuperviseur();
  Lire(*g, FluxServeur({"alice"}));
  EXPECT_EQ(ParLogin(u"BOB"), 0u);
  EXPECT_EQ(ParLogin(u"ALICE"), alice);
  EXPECT_EQ(u.NumeroSuperviseur(), superviseur);
  EXPECT_FALSE(u.ArticleModifiable(superviseur));
  EXPECT_EQ(B().XiAffectationUtilisateur()->NombreArticles(), 8u); // 7 built in, and alice's
}

TEST_F(TGestion, FluxRefusesSansToucherLaBase)
{
  Lire(*g, FluxServeur({"alice"}));
  const uint32_t avant = B().XiUtilisateur()->NombreArticles();
  // the product's name sits in the file header, after the stream's size, the format and its two numbers
  QByteArray autreProduit = FluxServeur({"bob"});
  const qsizetype nom = autreProduit.indexOf("KOLVANE");
  ASSERT_EQ(nom, 9);
  autreProduit[nom + 6] = 'X';
  const struct {
    const char* cas;
    QByteArray flux;
    QString message;
  } cas[] = {
      {"autre produit", autreProduit, "Fichier profils avec mauvais nom de produit"},
      {"flux coupé", FluxServeur({"bob"}).chopped(3), "Erreur de lecture du flux"},
      {"ancienne disposition coupée", FluxServeurAncien({"bob"}).chopped(3), "Erreur de lecture du flux"},
  };
  for (const auto& c : cas) {
    EXPECT_TRUE(Messages([&] { Lire(*g, c.flux); }).contains(c.message)) << c.cas;
    EXPECT_EQ(B().XiUtilisateur()->NombreArticles(), avant) << c.cas;
    EXPECT_NE(ParLogin(u"ALICE"), 0u) << c.cas;
  }
}

TEST_F(TGestion, ChargerFichier)
{
  EXPECT_FALSE(g->ChargerFichier(false)); // no file name: the disk is not touched
  EXPECT_TRUE(g->DernierMessage().isEmpty());

  QTemporaryDir dossier;
  const auto copie = [&](const char* ASource, const char* ANom) {
    const QString chemin = dossier.filePath(QString::fromLatin1(ANom));
    QFile::copy(QStringLiteral(KOL_TESTDATA "/utilisateurs/") + QString::fromLatin1(ASource), chemin);
    QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner);
    return chemin;
  };

  // a missing file is created in the current layout
  const QString nouveau = dossier.filePath("nouveau.profils");
  g->SetNomFichier(nouveau);
  EXPECT_TRUE(g->ChargerFichier(true));
  EXPECT_EQ(essai::Contenu(nouveau).left(2), QByteArray("\x55\x01", 2));

  // the older layout is read, and left as it is
  const QString ancien = copie("ancienne-v4.profils", "ancien.profils");
  const QByteArray octetsAnciens = essai::Contenu(ancien);
  g->SetNomFichier(ancien);
  EXPECT_TRUE(g->ChargerFichier(true));
  EXPECT_NE(ParLogin(u"INV"), 0u);
  EXPECT_EQ(essai::Contenu(ancien), octetsAnciens);

  // the current layout, opened for writing and written once by the check
  const QString courant = copie("courante.profils", "courant.profils");
  g->SetNomFichier(courant);
  EXPECT_TRUE(g->ChargerFichier(true));
  EXPECT_NE(ParLogin(u"LMARTIN"), 0u);

  // held by this manager, the file is in use for another one
  Possede<TGestionBaseUtilisateurs> autre{Nouveau<TGestionBaseUtilisateurs>(QString(), false)};
  autre->SetNomFichier(courant);
  ViderFenetresAffichees();
  EXPECT_FALSE(autre->ChargerFichier(false));
  EXPECT_EQ(autre->DernierMessage(), "Le fichier " + courant + " est en cours d'utilisation.");
  ASSERT_EQ(FenetresAffichees().size(), 1u);
  EXPECT_EQ(FenetresAffichees()[0].Texte, autre->DernierMessage());
  EXPECT_EQ(FenetresAffichees()[0].Icone, IconeErreur);

  const QString illisible = dossier.filePath("illisible.profils");
  QFile f(illisible);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\x55\x01 pas une base");
  f.close();
  autre->SetNomFichier(illisible);
  EXPECT_FALSE(autre->ChargerFichier(false));
  EXPECT_EQ(autre->DernierMessage(), "Lecture de la base utilisateurs " + illisible + " impossible");
}

TEST(GestionnaireVerrouillageUTI, TexteSelonLeFichier)
{
  QTemporaryDir dossier;
  const QString present = dossier.filePath("present.profils");
  QFile f(present);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  const QString absent = dossier.filePath("absent.profils");
  using G = TGestionnaireResultatVerrouillageFichierUTI;
  EXPECT_EQ(G::TexteEchec(present), "Le fichier " + present + " est en cours d'utilisation.");
  EXPECT_EQ(G::TexteEchec(absent), "Vous ne possédez pas les droits permettant d'écrire le fichier " + absent);
  QFile::setPermissions(present, QFile::ReadOwner | QFile::ReadGroup);
  EXPECT_EQ(G::TexteEchec(present), "Le fichier " + present + " est en lecture seule.");

  // raised once no mode is left to try, about the first file
  G g(false);
  EXPECT_NO_THROW(g.EchecOuverture(nullptr, TypeModeOuvertureFichier::GOF_LectureEcriture, {present},
                                   TypeModeOuvertureFichier::GOF_LectureSeule));
  EXPECT_EQ(essai::MessageDe([&] {
              g.EchecOuverture(nullptr, TypeModeOuvertureFichier::GOF_LectureSeule, {absent, present},
                               TypeModeOuvertureFichier::GOF_Aucun);
            }),
            "Vous ne possédez pas les droits permettant d'écrire le fichier " + absent);
}

TEST_F(TGestion, RemplacerFichier)
{
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath("base.profils");
  g->SetNomFichier(chemin);
  ASSERT_TRUE(g->ChargerFichier(false));
  EXPECT_EQ(ParLogin(u"INV"), 0u);

  // an older file takes the place of the users base, written in the current layout
  EXPECT_TRUE(g->RemplacerFichier(QStringLiteral(KOL_TESTDATA "/utilisateurs/ancienne-v4.profils")));
  EXPECT_NE(ParLogin(u"INV"), 0u);
  EXPECT_EQ(essai::Contenu(chemin).left(2), QByteArray("\x55\x01", 2));

  // a file that cannot be read replaces nothing; the users base is read again from its own file
  const QString absent = dossier.filePath("absent.profils");
  EXPECT_EQ(essai::MessageDe([&] { g->RemplacerFichier(absent); }),
            "Lecture de la base utilisateurs " + absent + " impossible");
  EXPECT_NE(ParLogin(u"INV"), 0u);
}

TEST(GestionBaseUtilisateurs, NomFichierDansLeDossierDuProgramme)
{
  Possede<TGestionBaseUtilisateurs> g{Nouveau<TGestionBaseUtilisateurs>(QStringLiteral("Kolvane.profils"), false)};
  EXPECT_TRUE(g->NomFichier().endsWith("/Kolvane.profils"));
  EXPECT_TRUE(QFileInfo(g->NomFichier()).isAbsolute());
  EXPECT_EQ(g->BaseUtilisateurs(), nullptr);
  g->CreerBase();
  ASSERT_NE(g->GetBase(), nullptr);
  EXPECT_TRUE(g->GetBase()->XiProfilServeur()->ModeMonoProfil());
  g->LibererBase();
  g->LibererBase();
  EXPECT_EQ(g->BaseUtilisateurs(), nullptr);
}

#include "app/client/GestionUtilisateurConnecte.h"
#include "app/client/GestionBaseUtilisateurs.h"
#include "app/testing/ClientServeurEssai.h"
#include "core/testing/Essais.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/testing/BaseUtilisateursEssai.h"
#include <gtest/gtest.h>

using namespace kol;

namespace {

struct TUtilisateurConnecte : ::testing::Test {
  void SetUp() override
  {
    gestion->CreerBase();
    TBaseXiUtilisateurs& b = *gestion->GetBase();
    profil = data_test::CreerProfil(b, QStringLiteral("MonoProfil"), QStringLiteral("49500"));
    superviseur = data_test::CreerUtilisateur(b, QStringLiteral("Superviseur"), QStringLiteral("SPR"),
                                              TypeGenreUtilisateur::GU_SuperUtilisateur);
    invite = data_test::CreerUtilisateur(b, QStringLiteral("Invité"), QStringLiteral("INV"),
                                         TypeGenreUtilisateur::GU_Invite);
    b.XiUtilisateur()->FixerSuperviseur(superviseur);
    b.XiUtilisateur()->FixerInvite(invite);
    admin = data_test::CreerUtilisateur(b, QStringLiteral("Martin"), QStringLiteral(" martin "));
    modif = data_test::CreerUtilisateur(b, QStringLiteral("Durand"), QStringLiteral("durand"));
    const uint32_t administration =
        data_test::CreerGroupe(b, QStringLiteral("Administration"), TypeGenreAutorisation::GA_Admin);
    const uint32_t saisie = data_test::CreerGroupe(b, QStringLiteral("Saisie"), TypeGenreAutorisation::GA_Modif);
    b.XiGroupeUtilisateurs()->FixerGroupeAdministration(administration);
    data_test::CreerAffectation(b, profil, administration, admin);
    data_test::CreerAffectation(b, profil, administration, invite);
    data_test::CreerAffectation(b, profil, saisie, modif);
    TypeUtilisateur u;
    b.XiUtilisateur()->LireArticleExistant(modif, u);
    u.MotDePasse = EcrireMotDePasseCrypteTelQuel(u"Secret");
    b.XiUtilisateur()->ModifierArticle(modif, u);
  }
  uint32_t Ident(uint32_t ANumero) { return gestion->GetBase()->XiUtilisateur()->IdentParNumero(ANumero); }

  IPtr<TGestionBaseUtilisateurs> gestion{Nouveau<TGestionBaseUtilisateurs>()};
  IPtr<IGestionUtilisateurConnecte> connecte{
      NouvelleInterface<IGestionUtilisateurConnecte, TGestionUtilisateurConnecte>(
          IPtr<IGestionBaseUtilisateurs>(static_cast<IGestionBaseUtilisateurs*>(gestion.get())))};
  uint32_t profil = 0, superviseur = 0, invite = 0, admin = 0, modif = 0;
};

} // namespace

TEST_F(TUtilisateurConnecte, PersonneTantQuAucunLoginNAbouti)
{
  uint8_t genre = 0, mode = 9;
  uint32_t ident = 9, etendu = 9;
  connecte->GetInfos(genre, mode, ident, etendu);
  EXPECT_EQ(genre, 6); // nothing granted: not 0, which grants modification
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(ident, 0u);
  EXPECT_EQ(etendu, 0u);
  EXPECT_EQ(connecte->GetNumeroUtilisateur(), 0u);
  EXPECT_EQ(LireLoginCrypte(connecte->GetLogin()), QString());
  EXPECT_FALSE(connecte->EstSuperUtilisateur());
  EXPECT_FALSE(connecte->EstAdministrateur(profil));

  connecte->SetUtilisateurConnecte(0, 0, Ident(admin), 0);
  connecte->Reinitialiser();
  EXPECT_EQ(connecte->GetGenreUtilisateur(), 6);
  EXPECT_EQ(connecte->GetIdentUtilisateur(), 0u);
  EXPECT_EQ(LireLoginCrypte(connecte->GetLogin()), QString());
}

TEST_F(TUtilisateurConnecte, UtilisateurConnecteEtSonIdentEffectif)
{
  const struct {
    const char* cas;
    uint8_t mode;
    uint32_t ident, etendu, effectif;
  } cas[] = {
      {"administratif: l'utilisateur", 0, Ident(admin), 77, Ident(admin)},
      {"enseignant: le professeur", 1, Ident(admin), 77, 77},
      {"vie scolaire: le personnel", 2, Ident(admin), 78, 78},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    connecte->SetUtilisateurConnecte(2, c.mode, c.ident, c.etendu);
    EXPECT_EQ(connecte->GetGenreUtilisateur(), 2);
    EXPECT_EQ(connecte->GetModeDeLogin(), c.mode);
    EXPECT_EQ(connecte->GetIdentEffectif(), c.effectif);
    EXPECT_EQ(connecte->GetNumeroUtilisateur(), admin);
    // the login as the users base holds it, trimmed and upper-cased
    EXPECT_EQ(LireLoginCrypte(connecte->GetLogin()), QStringLiteral("MARTIN"));
  }
  // an ident the users base does not hold: no number, no login
  connecte->SetUtilisateurConnecte(0, 0, 4242, 0);
  EXPECT_EQ(connecte->GetIdentUtilisateur(), 4242u);
  EXPECT_EQ(connecte->GetNumeroUtilisateur(), 0u);
  EXPECT_EQ(LireLoginCrypte(connecte->GetLogin()), QString());
}

TEST_F(TUtilisateurConnecte, Superviseur)
{
  connecte->SetUtilisateurConnecte(2, 1, Ident(modif), 5);
  connecte->SelectionnerSuperviseur();
  uint8_t genre = 9, mode = 9;
  uint32_t ident = 0, etendu = 9;
  connecte->GetInfos(genre, mode, ident, etendu);
  EXPECT_EQ(genre, 0);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(ident, Ident(superviseur));
  EXPECT_EQ(etendu, 0u);
  EXPECT_EQ(LireLoginCrypte(connecte->GetLogin()), QStringLiteral("SPR"));
  EXPECT_TRUE(connecte->EstSuperUtilisateur());

  // no supervisor article: nobody
  gestion->GetBase()->XiUtilisateur()->FixerSuperviseur(0);
  connecte->SelectionnerSuperviseur();
  EXPECT_EQ(connecte->GetIdentUtilisateur(), 0u);
  EXPECT_EQ(LireLoginCrypte(connecte->GetLogin()), QString());
  EXPECT_FALSE(connecte->EstSuperUtilisateur());
}

TEST_F(TUtilisateurConnecte, AdministrateurSelonLeGroupeDuProfil)
{
  const struct {
    const char* cas;
    uint32_t numero;
    bool superUtilisateur, administrateur;
  } cas[] = {
      {"superviseur", superviseur, true, true},
      {"invité, même dans le groupe Administration", invite, false, false},
      {"groupe d'autorisation administrateur", admin, false, true},
      {"groupe de modification", modif, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    connecte->SetUtilisateurConnecte(0, 0, Ident(c.numero), 0);
    EXPECT_EQ(connecte->EstSuperUtilisateur(), c.superUtilisateur);
    EXPECT_EQ(connecte->EstAdministrateur(profil), c.administrateur);
  }
  // in another profile the assignment does not hold
  connecte->SetUtilisateurConnecte(0, 0, Ident(admin), 0);
  EXPECT_FALSE(connecte->EstAdministrateur(profil + 1));
  // the users base gone: no question is answered from stale numbers
  gestion->LibererBase();
  EXPECT_EQ(connecte->GetNumeroUtilisateur(), 0u);
  EXPECT_FALSE(connecte->EstAdministrateur(profil));
  EXPECT_FALSE(connecte->EstSuperUtilisateur());
}

TEST_F(TUtilisateurConnecte, VerificationDuMotDePasse)
{
  const struct {
    const char* cas;
    uint32_t ident;
    const char16_t* motDePasse;
    bool resultat;
    uint32_t numero;
    uint8_t code;
  } cas[] = {
      {"le même", Ident(modif), u"Secret", true, modif, 0},
      {"un autre", Ident(modif), u"autre", false, modif, 3},
      {"la casse compte", Ident(modif), u"SECRET", false, modif, 3},
      {"ident inconnu", 4242, u"Secret", false, 0, 4},
      {"ident 0", 0, u"", false, 0, 4},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    uint32_t numero = 99;
    uint8_t code = 99;
    EXPECT_EQ(connecte->VerifierMotDePasse(c.ident, EcrireMotDePasseCrypteTelQuel(c.motDePasse), numero, code),
              c.resultat);
    EXPECT_EQ(numero, c.numero);
    EXPECT_EQ(code, c.code);
  }
}

// The client link hands over the status the server granted and the login mode of the identification answer.
TEST(UtilisateurConnecteLien, LeLoginDuServeurEnregistreLUtilisateur)
{
  essai::TClientServeurEssai cs;
  // the doubles give way to the real services
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
  IPtr<TGestionBaseUtilisateurs> gestion(Nouveau<TGestionBaseUtilisateurs>());
  gestion->CreerBase();
  TSingletonDictionnaireExtensions::AjouterExtension({IGestionNetBaseUtilisateurs::IID, IGestionBaseUtilisateurs::IID},
                                                     gestion->AsIInterface());
  IPtr<IGestionUtilisateurConnecte> connecte =
      NouvelleInterface<IGestionUtilisateurConnecte, TGestionUtilisateurConnecte>(
          IPtr<IGestionBaseUtilisateurs>(static_cast<IGestionBaseUtilisateurs*>(gestion.get())));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, connecte.get());
  const auto fin =
      qScopeGuard([] { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID); });

  TVhClientDonnees& c = *cs.Client;
  c.ConnecterA(QStringLiteral("127.0.0.1"), QString::number(cs.Serveur->Port()));
  ASSERT_TRUE(essai::Attendre(
      [&] { return c.ConnecteEnTcp() && c.IdentConnexion() != 0 && !c.VersionServeur().Numeros.empty(); }));
  c.StatutDemande = TypeStatutConnection::DemandeConsult;
  c.Identifier(c.IdentConnexion(), TypeModeDeLogin::ML_ModeAdministratif, EcrireLoginCrypte(u"dupont"),
               EcrireMotDePasseCrypte(u"s3cret"), EcrireLoginCrypte({}), EcrireMotDePasseCrypte({}));
  ASSERT_TRUE(essai::Attendre([&] { return cs.Logue; }));

  EXPECT_EQ(connecte->GetGenreUtilisateur(), uint8_t(TypeStatutConnection::AutoriseConsult));
  EXPECT_EQ(connecte->GetModeDeLogin(), uint8_t(TypeModeDeLogin::ML_ModeAdministratif));
  EXPECT_EQ(connecte->GetIdentUtilisateur(), c.IdentUtilisateur);
  EXPECT_NE(connecte->GetNumeroUtilisateur(), 0u); // the users base fetched at login holds the user
  EXPECT_EQ(LireLoginCrypte(connecte->GetLogin()), QStringLiteral("DUPONT"));
  EXPECT_EQ(connecte->GetIdentEffectif(), c.IdentUtilisateur);
}

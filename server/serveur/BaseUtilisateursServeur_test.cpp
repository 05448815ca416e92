#include "server/serveur/BaseUtilisateursServeur.h"
#include "server/serveur/ServeurLogin.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/base/NetFormatterBaseUtilisateursAncienne.h"
#include "data/tables/TableUTI_AffectationUtilisateur.h"
#include "data/tables/TableUTI_Utilisateur.h"
#include "net/client/TableUTI_ProfilServeur.h"
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::serveur;

TEST(BaseUtilisateursServeur, DepuisLesUtilisateursDonnes)
{
  TUtilisateursServeur u;
  u.Ajouter("alice", "secret");
  u.Ajouter("spr", "autre"); // the supervisor's login: no second user
  const TBaseUtilisateursServeur serveur(u);
  const TBaseXiUtilisateurs& b = serveur.Base();
  TXiUtilisateur& t = *b.XiUtilisateur();
  EXPECT_EQ(t.NombreArticles(), 8u); // 7 built in, and alice
  const uint32_t alice = t.NumeroParLogin(EcrireLoginCrypte(u"ALICE"));
  ASSERT_NE(alice, 0u);
  EXPECT_EQ(t.EnregistrementType(alice)->NomUtilisateur, "ALICE"); // as the server keeps logins
  EXPECT_EQ(LireMotDePasseCrypte(t.EnregistrementType(alice)->MotDePasse), QString());
  const uint32_t profil = b.XiProfilServeur()->NumeroProfilInitial();
  EXPECT_TRUE(b.XiAffectationUtilisateur()->EstAdministrateur(alice, profil));

  // what the clients receive reads back to the same base
  auto lue = TBaseXi::Creer<TBaseXiUtilisateurs>(0);
  TNetFormatterBaseUtilisateursAncienne::LireBase(serveur.FluxAncien(), *lue);
  for (int i = 0; i < b.NombreTables(); ++i) {
    const TXiClientServeur_* a = b.GetTableParIndice(i);
    const TXiClientServeur_* l = lue->GetTableParIndice(i);
    ASSERT_EQ(l->NombreArticles(), a->NombreArticles()) << i;
    for (uint32_t n : a->ListeNumeros()) {
      const uint32_t ident = a->IdentParNumero(n);
      const uint32_t m = l->NumeroParIdent(ident);
      ASSERT_NE(m, 0u) << i << " " << ident;
      // references are numbers of the same articles in both bases
      if (a == b.XiGroupeUtilisateurs()) {
        const TypeGroupeUtilisateurs& x = *b.XiGroupeUtilisateurs()->EnregistrementType(n);
        const TypeGroupeUtilisateurs& y = *lue->XiGroupeUtilisateurs()->EnregistrementType(m);
        EXPECT_EQ(x.Nom, y.Nom);
        EXPECT_EQ(x.Autorisations, y.Autorisations) << x.Nom.toStdString();
        EXPECT_EQ(x.Droits, y.Droits) << x.Nom.toStdString();
        EXPECT_EQ(x.DeconnexionAuto, y.DeconnexionAuto);
        EXPECT_EQ(x.DelaiDeconnexion, y.DelaiDeconnexion);
      }
      if (a != b.XiUtilisateur()) continue;
      // the blocks by their bytes
      const TypeUtilisateur& x = *t.EnregistrementType(n);
      const TypeUtilisateur& y = *lue->XiUtilisateur()->EnregistrementType(m);
      EXPECT_EQ(x.NomUtilisateur, y.NomUtilisateur);
      EXPECT_EQ(x.GenreUtilisateur, y.GenreUtilisateur) << x.NomUtilisateur.toStdString();
      EXPECT_EQ(x.LoginUtilisateur.FValeurCryptee, y.LoginUtilisateur.FValeurCryptee);
      EXPECT_EQ(x.MotDePasse.FValeurCryptee, y.MotDePasse.FValeurCryptee);
      EXPECT_EQ(x.MDPModifiable, y.MDPModifiable);
      EXPECT_EQ(x.AdminPotentiel, y.AdminPotentiel);
    }
  }
  for (uint32_t n : t.ListeNumeros())
    EXPECT_EQ(lue->XiAffectationUtilisateur()->GroupeDeLUtilisateur(n, profil),
              b.XiAffectationUtilisateur()->GroupeDeLUtilisateur(n, profil))
        << n;
  EXPECT_EQ(lue->XiProfilServeur()->EnregistrementType(profil)->PortTcpEcoute, "49500");
}

TEST(BaseUtilisateursServeur, AutorisationDesLogins)
{
  TUtilisateursServeur u;
  u.Ajouter("alice", "secret");
  u.Ajouter("bob", "secret");
  TBaseUtilisateursServeur serveur(u);
  TBaseXiUtilisateurs& b = serveur.Base();
  const uint32_t alice = u.ParLogin("alice")->Ident, bob = u.ParLogin("bob")->Ident;
  ASSERT_TRUE(serveur.PeutSeConnecter(alice));
  EXPECT_EQ(serveur.Autorisation(alice), TypeGenreAutorisation::GA_Admin);

  // Alice moved to a consultation group, Bob's assignment deleted
  TypeGroupeUtilisateurs g;
  b.XiGroupeUtilisateurs()->InitialiserEnregistrement(&g);
  g.Nom = "Consultation";
  g.Autorisations = TypeGenreAutorisation::GA_Consult;
  const uint32_t consultation = b.XiGroupeUtilisateurs()->CreerArticle(g);
  const uint32_t profil = b.XiProfilServeur()->NumeroProfilInitial();
  TypeAffectationUtilisateur a;
  const uint32_t aAlice =
      b.XiAffectationUtilisateur()->AffectationDeLUtilisateur(b.XiUtilisateur()->NumeroParIdent(alice), profil, a);
  a.NumeroGroupeUtilisateurs = consultation;
  b.XiAffectationUtilisateur()->ModifierArticle(aAlice, a);
  b.XiAffectationUtilisateur()->SupprimerArticle(
      b.XiAffectationUtilisateur()->AffectationDeLUtilisateur(b.XiUtilisateur()->NumeroParIdent(bob), profil, a));

  // completing with a newcomer assigns the newcomer only: what the base lost stays lost
  u.Ajouter("carl", "secret");
  serveur.Completer(u);
  const uint32_t carl = u.ParLogin("carl")->Ident;
  EXPECT_TRUE(serveur.PeutSeConnecter(alice));
  EXPECT_EQ(serveur.Autorisation(alice), TypeGenreAutorisation::GA_Consult);
  EXPECT_FALSE(serveur.PeutSeConnecter(bob));
  EXPECT_EQ(serveur.Autorisation(bob), TypeGenreAutorisation::GA_Consult);
  EXPECT_TRUE(serveur.PeutSeConnecter(carl));
  EXPECT_EQ(serveur.Autorisation(carl), TypeGenreAutorisation::GA_Admin);
  EXPECT_FALSE(serveur.PeutSeConnecter(0));
  EXPECT_FALSE(serveur.PeutSeConnecter(999));
}

TEST(BaseUtilisateursServeur, StatutAccordeSelonLeGroupe)
{
  using S = TypeStatutConnection;
  using A = TypeGenreAutorisation;
  const struct {
    S demande;
    A autorisation;
    bool exclusifAilleurs;
    bool valide;
    S accorde;
  } cas[] = {
      {S::DemandeModif, A::GA_Admin, false, true, S::AutoriseModif},
      {S::DemandeAdmin, A::GA_Modif, false, true, S::AutoriseModif},
      {S::DemandeModif, A::GA_ModifRestreinte, false, true, S::AutoriseModifRestreinte},
      {S::DemandeModif, A::GA_Consult, false, true, S::AutoriseConsult},
      {S::DemandeAutomatique, A::GA_Consult, false, true, S::AutoriseConsult},
      {S::DemandeModifRestreinte, A::GA_Modif, false, true, S::AutoriseModifRestreinte},
      {S::DemandeModifRestreinte, A::GA_Consult, false, true, S::AutoriseConsult},
      {S::DemandeModif, A::GA_Admin, true, true, S::AutoriseConsult},
      {S::DemandeInvite, A::GA_Admin, false, true, S::AutoriseConsult},
      {S::DemandeConsult, A::GA_Modif, false, true, S::AutoriseConsult},
      {S::AutoriseModif, A::GA_Admin, false, false, S::NonAutorise},
      {S(200), A::GA_Admin, false, false, S::NonAutorise},
  };
  for (const auto& c : cas) {
    S accorde = S::NonAutorise;
    EXPECT_EQ(StatutAccorde(c.demande, c.autorisation, c.exclusifAilleurs, accorde), c.valide) << int(c.demande);
    EXPECT_EQ(accorde, c.accorde) << int(c.demande) << " " << int(c.autorisation);
  }
}

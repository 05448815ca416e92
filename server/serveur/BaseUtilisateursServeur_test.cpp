#include "server/serveur/BaseUtilisateursServeur.h"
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

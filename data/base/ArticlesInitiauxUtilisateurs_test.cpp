#include "data/base/ArticlesInitiauxUtilisateurs.h"
#include "core/serial/ProxyServiceInvocable.h"
#include "data/base/ServicesBaseUtilisateursLocaux.h"
#include "data/testing/BaseUtilisateursEssai.h"
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::data_test;
using A = TypeGenreAutorisation;
using G = TypeGenreUtilisateur;

namespace {

bool A_Droit(const std::vector<uint8_t>& d, int n)
{
  return d.size() == 32 && (d[size_t(n / 8)] >> (n % 8) & 1);
}

std::vector<int> Numeros(const std::vector<uint8_t>& d)
{
  std::vector<int> r;
  for (int n = 0; n < 256; ++n)
    if (A_Droit(d, n)) r.push_back(n);
  return r;
}

struct TArticlesInitiaux : ::testing::Test {
  void SetUp() override
  {
    b = BaseUtilisateursEssai();
    DeclarerArticlesInitiauxUtilisateursKOL(*b);
  }
  void AvecServices() { InstallerServicesBaseUtilisateursLocaux(*b, services); }
  std::vector<uint32_t> Nombres() const
  {
    std::vector<uint32_t> r;
    for (TXi* t : b->Tables()) r.push_back(t->NombreArticles());
    return r;
  }
  TListeProxiesServicesInvocables services;
  std::unique_ptr<TBaseXiUtilisateurs> b;
};

} // namespace

TEST_F(TArticlesInitiaux, NouvelleBase)
{
  AvecServices();
  b->GererArticlesInitiaux(nullptr, false);
  // ReriRuz, users, groups, profiles, assignments
  EXPECT_EQ(Nombres(), (std::vector<uint32_t>{0, 7, 7, 1, 7}));

  TXiProfilServeur& p = *b->XiProfilServeur();
  ASSERT_NE(p.NumeroProfilInitial(), 0u);
  EXPECT_EQ(p.EnregistrementType(p.NumeroProfilInitial())->Nom, "MonoProfil");
  EXPECT_EQ(p.EnregistrementType(p.NumeroProfilInitial())->PortTcpEcoute, "49500");

  TXiUtilisateur& u = *b->XiUtilisateur();
  const TypeUtilisateur& sup = *u.EnregistrementType(u.NumeroSuperviseur());
  EXPECT_EQ(sup.NomUtilisateur, "Superviseur");
  EXPECT_EQ(LireLoginCrypte(sup.LoginUtilisateur), "SPR");
  EXPECT_EQ(sup.GenreUtilisateur, G::GU_SuperUtilisateur);
  const TypeUtilisateur& inv = *u.EnregistrementType(u.NumeroInvite());
  EXPECT_EQ(inv.NomUtilisateur, "Invité");
  EXPECT_EQ(inv.GenreUtilisateur, G::GU_Invite);
  EXPECT_EQ(u.ArticlesProteges().Count(), 2);
  const uint32_t cpe = u.NumeroParLogin(EcrireLoginCrypte(u"CE"));
  ASSERT_NE(cpe, 0u);
  EXPECT_EQ(u.EnregistrementType(cpe)->NomUtilisateur, "CPE");
  EXPECT_TRUE(u.ArticleSupprimable(cpe));

  TXiGroupeUtilisateurs& g = *b->XiGroupeUtilisateurs();
  const TypeGroupeUtilisateurs& admin = *g.EnregistrementType(g.NumeroGroupeAdministration());
  EXPECT_EQ(admin.Nom, "Administration");
  EXPECT_EQ(admin.Autorisations, A::GA_Admin);
  EXPECT_EQ(admin.Droits, TousLesDroits());
  EXPECT_EQ(g.ArticlesProteges().Count(), 7); // every group found or created here

  TXiAffectationUtilisateur& a = *b->XiAffectationUtilisateur();
  const uint32_t profil = p.NumeroProfilInitial();
  EXPECT_EQ(a.GroupeDeLUtilisateur(u.NumeroInvite(), profil), g.NumeroGroupeAdministration());
  EXPECT_EQ(a.GroupeDeLUtilisateur(cpe, profil), g.NumeroParNom("CPE"));
  EXPECT_EQ(a.GroupeDeLUtilisateur(u.NumeroParNom("Conseiller d'orientation"), profil),
            g.NumeroParNom("Conseillers d'orientation"));
  EXPECT_TRUE(a.PeutSeConnecter(cpe, profil));

  // a second pass finds everything
  b->GererArticlesInitiaux(nullptr, false);
  EXPECT_EQ(Nombres(), (std::vector<uint32_t>{0, 7, 7, 1, 7}));
}

TEST_F(TArticlesInitiaux, SansCreationNiServices)
{
  AvecServices();
  b->GererArticlesInitiaux(nullptr, true);
  EXPECT_EQ(Nombres(), (std::vector<uint32_t>{0, 0, 0, 0, 0}));

  // the client has no services: nothing is created and nothing fails
  auto client = BaseUtilisateursEssai();
  DeclarerArticlesInitiauxUtilisateursKOL(*client);
  client->GererArticlesInitiaux(nullptr, false);
  for (TXi* t : client->Tables()) EXPECT_EQ(t->NombreArticles(), 0u);
}

TEST_F(TArticlesInitiaux, ArticlesRecus)
{
  // a base read from the server: the built-in articles are recognised and protected again, without creation
  const uint32_t s = CreerUtilisateur(*b, "Superviseur", "SPR", G::GU_SuperUtilisateur);
  const uint32_t g = CreerGroupe(*b, "Administration", A::GA_Admin);
  const uint32_t p = CreerProfil(*b, "MonoProfil", "49500");
  b->GererArticlesInitiaux(nullptr, true);
  EXPECT_EQ(b->XiUtilisateur()->NumeroSuperviseur(), s);
  EXPECT_FALSE(b->XiUtilisateur()->ArticleModifiable(s));
  EXPECT_EQ(b->XiUtilisateur()->NumeroInvite(), 0u);
  EXPECT_EQ(b->XiGroupeUtilisateurs()->NumeroGroupeAdministration(), g);
  EXPECT_FALSE(b->XiGroupeUtilisateurs()->ArticleSupprimable(g));
  EXPECT_EQ(b->XiProfilServeur()->NumeroProfilInitial(), p);
  EXPECT_EQ(b->XiAffectationUtilisateur()->NombreArticles(), 0u);
}

TEST(DroitsGroupesInitiaux, ParNom)
{
  const struct {
    const char* groupe;
    std::vector<int> droits;
  } cas[] = {
      {"Surveillants", {24, 157, 158}},
      {"Encadrement social", {27, 145, 149, 150, 152, 154, 155, 157, 158, 164}},
      {"Infirmier(e)", {59, 77, 140, 145, 148, 164}},
      {"Conseil de classe", {62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72}},
      {"Divers", {24}},
  };
  for (const auto& c : cas) EXPECT_EQ(Numeros(DroitsGroupeInitial(c.groupe)), c.droits) << c.groupe;

  // every right the record knows, less ten
  const std::vector<uint8_t> cpe = DroitsGroupeInitial("CPE");
  EXPECT_EQ(Numeros(cpe).size(), size_t(108 + 37 + 16 - 10));
  for (int n : {15, 17, 22, 30, 45, 46, 47, 153, 162, 163, 0, 109, 139, 177, 219, 236, 255})
    EXPECT_FALSE(A_Droit(cpe, n)) << n;
  for (int n : {1, 108, 140, 176, 220, 235}) EXPECT_TRUE(A_Droit(cpe, n)) << n;
  EXPECT_EQ(Numeros(DroitsGroupeInitial("Autre")).size(), size_t(108 + 37 + 16));
  EXPECT_EQ(Numeros(TousLesDroits()).size(), 255u);
}

#include "core/testing/Essais.h"
#include "data/testing/BaseUtilisateursEssai.h"
#include "data/testing/DeclarationsTable.h"
#include "core/object/Extensions.h"
#include "net/client/I_GestionBaseUtilisateurs.h"
#include <gtest/gtest.h>
#include <QScopeGuard>
#include <functional>

using namespace kol;
using namespace kol::data_test;
using A = TypeGenreAutorisation;
using G = TypeGenreUtilisateur;

TEST(BaseXiUtilisateurs, TablesDansLOrdre)
{
  auto b = BaseUtilisateursEssai();
  ASSERT_EQ(b->NombreTables(), 5);
  const TClasse attendues[] = {TXiReriRuz::Classe(), TXiUtilisateur::Classe(), TXiGroupeUtilisateurs::Classe(),
                               TXiProfilServeur::Classe(), TXiAffectationUtilisateur::Classe()};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(b->GetTableParIndice(i)->ClassType(), attendues[i]) << i;
}

// clang-format off
const TypeDeclarationsTable cDeclarationsUTI[] = {
    {"TXiUtilisateur",
     {"Ident:Cardinal", "GenreUtilisateur:TypeGenreUtilisateur", "NomUtilisateur:string",
      "LoginUtilisateur:TypeLoginCrypte", "MotDePasse:TypeMotDePasseCrypte", "MDPModifiable:Boolean",
      "AdminPotentiel:Boolean", "Email:string", "IdentifiantLDAP:string", "Synchronise:Boolean",
      "NumeroReriRuz:Cardinal"},
     {"unique [Ident]", "unique [LoginUtilisateur]", "unique [NomUtilisateur]", "[GenreUtilisateur]", "[NumeroReriRuz]"},
     {"(null_ok) NumeroReriRuz -> TXiReriRuz"}},
    {"TXiGroupeUtilisateurs",
     {"Ident:Cardinal", "Nom:string", "Autorisations:TypeGenreAutorisation", "Droits:array of",
      "DeconnexionAuto:Boolean", "DelaiDeconnexion:Cardinal", "Synchronise:Boolean", "NumeroReriRuz:Cardinal"},
     {"unique [Ident]", "unique [Nom]", "[Autorisations]", "[NumeroReriRuz]"},
     {"(null_ok) NumeroReriRuz -> TXiReriRuz"}},
    {"TXiProfilServeur",
     {"Ident:Cardinal", "Nom:string", "PortTcpEcoute:string", "BaseAssociee:string", "PosteHote:string",
      "AdresseHote:array", "Charge:Boolean", "EnService:Boolean", "Iconifier:Boolean", "DemarrerEnService:Boolean",
      "HeureActivation:TDateTime", "Synchronise:Boolean"},
     {"unique [Ident]", "unique [Nom]", "unique [PortTcpEcoute]", "[EnService, Charge]"},
     {}},
    {"TXiAffectationUtilisateur",
     {"Ident:Cardinal", "NumeroProfilServeur:Cardinal", "NumeroGroupeUtilisateurs:Cardinal",
      "NumeroUtilisateur:Cardinal", "Synchronise:Boolean"},
     {"unique [Ident]", "unique [NumeroProfilServeur, NumeroUtilisateur]", "[NumeroGroupeUtilisateurs]",
      "[NumeroUtilisateur]"},
     {"NumeroProfilServeur -> TXiProfilServeur", "NumeroUtilisateur -> TXiUtilisateur",
      "NumeroGroupeUtilisateurs -> TXiGroupeUtilisateurs"}},
};
// clang-format on

TEST(BaseXiUtilisateurs, DeclarationsCommeLeursDescriptions)
{
  auto b = BaseUtilisateursEssai();
  // after the ReriRuz table, in base order
  int i = 1;
  for (const TypeDeclarationsTable& attendues : cDeclarationsUTI)
    EXPECT_EQ(Declarations(*b->GetTableParIndice(i++)), attendues);
}

TEST(BaseXiUtilisateurs, NouveauxEnregistrements)
{
  auto b = BaseUtilisateursEssai();
  TypeUtilisateur u;
  b->XiUtilisateur()->InitialiserEnregistrement(&u);
  EXPECT_EQ(u.GenreUtilisateur, G::GU_Standard);
  EXPECT_TRUE(u.AdminPotentiel);
  EXPECT_FALSE(u.MDPModifiable);
  EXPECT_TRUE(u.Synchronise);
  EXPECT_EQ(LireLoginCrypte(u.LoginUtilisateur), QString());
  EXPECT_EQ(LireMotDePasseCrypte(u.MotDePasse), QString());
  TypeGroupeUtilisateurs g;
  b->XiGroupeUtilisateurs()->InitialiserEnregistrement(&g);
  EXPECT_EQ(g.DelaiDeconnexion, 900u);
  EXPECT_EQ(g.Autorisations, A::GA_Modif);
  EXPECT_FALSE(g.DeconnexionAuto);
  EXPECT_TRUE(g.Droits.empty());
  TypeProfilServeur p;
  b->XiProfilServeur()->InitialiserEnregistrement(&p);
  EXPECT_TRUE(p.Synchronise);
  EXPECT_FALSE(p.Iconifier);
  EXPECT_FALSE(p.DemarrerEnService);
}

TEST(BaseXiUtilisateurs, DoublonsRefuses)
{
  auto b = BaseUtilisateursEssai();
  CreerProfil(*b, "P1", "49500");
  CreerUtilisateur(*b, "Alice", "alice");
  CreerGroupe(*b, "Profs");
  const uint32_t p1 = 1, u1 = 1, g1 = 1;
  CreerAffectation(*b, p1, g1, u1);
  const struct {
    const char* cas;
    std::function<void()> creer;
  } cas[] = {
      {"port", [&] { CreerProfil(*b, "P2", "49500"); }},
      {"nom de profil", [&] { CreerProfil(*b, "P1", "49501"); }},
      {"login, casse ignorée", [&] { CreerUtilisateur(*b, "Bob", "ALICE "); }},
      {"nom d'utilisateur", [&] { CreerUtilisateur(*b, "Alice", "bob"); }},
      {"groupe", [&] { CreerGroupe(*b, "Profs", A::GA_Admin); }},
      {"profil et utilisateur", [&] { CreerAffectation(*b, p1, CreerGroupe(*b, "Autre"), u1); }},
  };
  for (const auto& c : cas) EXPECT_THROW(c.creer(), Exception) << c.cas;
  EXPECT_EQ(b->XiProfilServeur()->NombreArticles(), 1u);
  EXPECT_EQ(b->XiUtilisateur()->NombreArticles(), 1u);
  EXPECT_EQ(b->XiAffectationUtilisateur()->NombreArticles(), 1u);
}

TEST(BaseXiUtilisateurs, RecherchesParLoginEtNom)
{
  auto b = BaseUtilisateursEssai();
  const uint32_t u = CreerUtilisateur(*b, "Alice", "alice");
  const uint32_t g = CreerGroupe(*b, "Profs", A::GA_Admin);
  EXPECT_EQ(b->XiUtilisateur()->NumeroParLogin(EcrireLoginCrypte(u" Alice")), u);
  EXPECT_EQ(b->XiUtilisateur()->NumeroParLogin(EcrireLoginCrypte(u"bob")), 0u);
  EXPECT_EQ(b->XiGroupeUtilisateurs()->NumeroParNom("Profs"), g);
  EXPECT_EQ(b->XiGroupeUtilisateurs()->NumeroParNom("Autres"), 0u);
  EXPECT_TRUE(b->XiGroupeUtilisateurs()->EstGroupeAdministrateur(g));
  EXPECT_THROW(b->XiGroupeUtilisateurs()->EstGroupeAdministrateur(g + 1), EExceptionArticleInexistant);
}

TEST(BaseXiUtilisateurs, ArticlesProtegesJusquAuVidage)
{
  auto b = BaseUtilisateursEssai();
  TXiUtilisateur& t = *b->XiUtilisateur();
  const uint32_t s = CreerUtilisateur(*b, "Superviseur", "SPR", G::GU_SuperUtilisateur);
  t.ProtegerArticle(s);
  t.FixerSuperviseur(s);
  TXiGroupeUtilisateurs& tg = *b->XiGroupeUtilisateurs();
  const uint32_t g = CreerGroupe(*b, "Administration", A::GA_Admin);
  tg.ProtegerArticle(g);
  EXPECT_FALSE(t.ArticleModifiable(s));
  EXPECT_FALSE(t.ArticleSupprimable(s));
  EXPECT_FALSE(tg.ArticleModifiable(g));
  EXPECT_FALSE(tg.ArticleSupprimable(g));

  t.Vider();
  tg.Vider();
  EXPECT_EQ(t.NumeroSuperviseur(), 0u);
  // the freed number taken by a new user is not protected
  EXPECT_EQ(CreerUtilisateur(*b, "Nouveau", "NV"), s);
  EXPECT_TRUE(t.ArticleModifiable(s));
  EXPECT_TRUE(t.ArticleSupprimable(s));
  EXPECT_TRUE(tg.ArticleSupprimable(CreerGroupe(*b, "G")));
}

TEST(BaseXiUtilisateurs, EtatCopie)
{
  auto a = BaseUtilisateursEssai();
  auto b = BaseUtilisateursEssai();
  a->XiProfilServeur()->FixerProfilInitial(7);
  a->XiUtilisateur()->FixerSuperviseur(3);
  a->XiUtilisateur()->FixerInvite(4);
  a->XiUtilisateur()->ProtegerArticle(3);
  a->XiGroupeUtilisateurs()->FixerGroupeAdministration(2);
  a->XiGroupeUtilisateurs()->ProtegerArticle(2);

  b->XiProfilServeur()->FixerProfilInitial(5);
  b->XiProfilServeur()->CopierEtat(*a->XiProfilServeur()->CreerEtat());
  EXPECT_EQ(b->XiProfilServeur()->NumeroProfilInitial(), 5u); // only in single-profile mode
  b->XiProfilServeur()->FixerModeMonoProfil(true);
  b->XiProfilServeur()->CopierEtat(*a->XiProfilServeur()->CreerEtat());
  EXPECT_EQ(b->XiProfilServeur()->NumeroProfilInitial(), 7u);

  b->XiUtilisateur()->CopierEtat(*a->XiUtilisateur()->CreerEtat());
  EXPECT_EQ(b->XiUtilisateur()->NumeroSuperviseur(), 3u);
  EXPECT_EQ(b->XiUtilisateur()->NumeroInvite(), 4u);
  EXPECT_FALSE(b->XiUtilisateur()->ArticleSupprimable(3));
  b->XiGroupeUtilisateurs()->CopierEtat(*a->XiGroupeUtilisateurs()->CreerEtat());
  EXPECT_EQ(b->XiGroupeUtilisateurs()->NumeroGroupeAdministration(), 2u);
  EXPECT_FALSE(b->XiGroupeUtilisateurs()->ArticleModifiable(2));
}

namespace {

// A profile, the supervisor, the guest, the Administration group, a consultation group; Alice assigned to the
// consultation group, Bob to Administration, Zoé a super-user without assignment, Eve without assignment.
struct TAutorisations : ::testing::Test {
  void SetUp() override
  {
    b = BaseUtilisateursEssai();
    profil = CreerProfil(*b, "MonoProfil", "49500");
    autre = CreerProfil(*b, "Autre", "49501");
    sup = CreerUtilisateur(*b, "Superviseur", "SPR", G::GU_SuperUtilisateur);
    inv = CreerUtilisateur(*b, "Invité", "INV", G::GU_Invite);
    alice = CreerUtilisateur(*b, "Alice", "AL");
    bob = CreerUtilisateur(*b, "Bob", "BO");
    zoe = CreerUtilisateur(*b, "Zoé", "ZO", G::GU_SuperUtilisateur);
    eve = CreerUtilisateur(*b, "Eve", "EV");
    admin = CreerGroupe(*b, "Administration", A::GA_Admin);
    consult = CreerGroupe(*b, "Consultation", A::GA_Consult);
    b->XiUtilisateur()->FixerSuperviseur(sup);
    b->XiUtilisateur()->FixerInvite(inv);
    b->XiGroupeUtilisateurs()->FixerGroupeAdministration(admin);
    CreerAffectation(*b, profil, consult, alice);
    CreerAffectation(*b, profil, admin, bob);
  }
  TXiAffectationUtilisateur& T() { return *b->XiAffectationUtilisateur(); }
  std::unique_ptr<TBaseXiUtilisateurs> b;
  uint32_t profil, autre, sup, inv, alice, bob, zoe, eve, admin, consult;
};

} // namespace

TEST_F(TAutorisations, ParUtilisateur)
{
  const struct {
    const char* cas;
    uint32_t utilisateur, profil, groupe;
    A autorisation;
    bool administrateur, connexion;
  } cas[] = {
      {"sans affectation", eve, profil, 0, A::GA_Consult, false, false},
      {"groupe de consultation", alice, profil, consult, A::GA_Consult, false, true},
      {"autre profil", alice, autre, 0, A::GA_Consult, false, false},
      {"groupe d'administration", bob, profil, admin, A::GA_Admin, true, true},
      {"superviseur sans affectation", sup, autre, admin, A::GA_Admin, true, true},
      {"invité", inv, profil, 0, A::GA_Consult, false, true},
      {"super-utilisateur sans affectation", zoe, profil, 0, A::GA_Consult, false, true},
      {"utilisateur inexistant", 99, profil, 0, A::GA_Consult, false, false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(T().GroupeDeLUtilisateur(c.utilisateur, c.profil), c.groupe) << c.cas;
    EXPECT_EQ(T().AutorisationDeLUtilisateur(c.utilisateur, c.profil), c.autorisation) << c.cas;
    EXPECT_EQ(T().EstAdministrateur(c.utilisateur, c.profil), c.administrateur) << c.cas;
    EXPECT_EQ(T().PeutSeConnecter(c.utilisateur, c.profil), c.connexion) << c.cas;
  }
  EXPECT_EQ(T().AffectationsDuGroupe(consult), std::vector<uint32_t>{1});
  EXPECT_TRUE(T().AffectationsDuGroupe(99).empty());
}

TEST_F(TAutorisations, ProfilSupprimeOuGroupeAdministrationAbsent)
{
  b->XiProfilServeur()->SupprimerArticle(autre);
  EXPECT_FALSE(T().PeutSeConnecter(sup, autre));
  b->XiGroupeUtilisateurs()->FixerGroupeAdministration(0);
  EXPECT_EQ(T().AutorisationDeLUtilisateur(sup, profil), A::GA_Consult);
  EXPECT_FALSE(T().PeutSeConnecter(eve, profil));
}

TEST(BaseXiUtilisateurs, Synchronisation)
{
  // the source numbers its ReriRuz accounts in another order: references go through idents
  auto src = BaseUtilisateursEssai();
  const uint32_t r1 = CreerReriRuz(*src, "a@x.fr");
  const uint32_t r2 = CreerReriRuz(*src, "b@x.fr");
  const uint32_t p = CreerProfil(*src, "MonoProfil", "49500");
  const uint32_t g = CreerGroupe(*src, "Profs", A::GA_Modif, r1);
  const uint32_t u = CreerUtilisateur(*src, "Alice", "AL", G::GU_Standard, r2);
  CreerAffectation(*src, p, g, u);

  auto live = BaseUtilisateursEssai();
  {
    // the live base holds b@x.fr (ident 2) at number 1 and a user the source no longer has
    TypeReriRuz r;
    live->XiReriRuz()->InitialiserEnregistrement(&r);
    r.Email = "b@x.fr";
    r.Ident = 2;
    live->XiReriRuz()->Creer(r);
    CreerProfil(*live, "Ancien", "1");
    CreerProfil(*live, "Ancien2", "2");
  }
  CreerUtilisateur(*live, "Remplacé", "RE"); // same ident as Alice
  const uint32_t perime = CreerUtilisateur(*live, "Parti", "PA");
  live->MarquerNonSynchronises();
  live->SynchroniserDepuis(*src);
  live->SupprimerNonSynchronises();

  EXPECT_FALSE(live->XiUtilisateur()->NumeroValide(perime));
  EXPECT_EQ(live->XiUtilisateur()->NombreArticles(), 1u);
  const uint32_t alice = live->XiUtilisateur()->NumeroParNom("Alice");
  ASSERT_NE(alice, 0u);
  const uint32_t compteAlice = live->XiUtilisateur()->EnregistrementType(alice)->NumeroReriRuz;
  EXPECT_EQ(live->XiReriRuz()->EnregistrementType(compteAlice)->Email, "b@x.fr");
  const uint32_t profs = live->XiGroupeUtilisateurs()->NumeroParNom("Profs");
  EXPECT_EQ(live->XiReriRuz()
                ->EnregistrementType(live->XiGroupeUtilisateurs()->EnregistrementType(profs)->NumeroReriRuz)
                ->Email,
            "a@x.fr");
  EXPECT_EQ(live->XiProfilServeur()->NombreArticles(), 1u);
  const uint32_t mono = live->XiProfilServeur()->NumeroParNom("MonoProfil");
  EXPECT_EQ(live->XiAffectationUtilisateur()->GroupeDeLUtilisateur(alice, mono), profs);
  // idents are the source's, and later creations do not meet them
  EXPECT_EQ(live->XiUtilisateur()->IdentParNumero(alice), src->XiUtilisateur()->IdentParNumero(u));
  EXPECT_NO_THROW(CreerUtilisateur(*live, "Bob", "BO"));
  EXPECT_NO_THROW(CreerUtilisateur(*live, "Carl", "CA"));
}

namespace {

struct TypeUtilisateurSync {
  uint32_t ident;
  QString nom, login;
  bool operator==(const TypeUtilisateurSync&) const = default;
};

void PrintTo(const TypeUtilisateurSync& u, std::ostream* os)
{
  *os << u.ident << ' ' << u.nom.toStdString() << ' ' << u.login.toStdString();
}

uint32_t CreerUtilisateurIdent(TBaseXiUtilisateurs& ABase, const TypeUtilisateurSync& AUtilisateur)
{
  ABase.XiUtilisateur()->FixerCompteurIdent(AUtilisateur.ident - 1);
  return CreerUtilisateur(ABase, AUtilisateur.nom, AUtilisateur.login);
}

// As the users-base manager replaces a base by one it received.
void RemplacerDepuis(TBaseXiUtilisateurs& ALive, const TBaseXiUtilisateurs& ASource)
{
  ALive.MarquerNonSynchronises();
  ALive.SynchroniserDepuis(ASource);
  ALive.SupprimerNonSynchronises(&ASource);
}

} // namespace

TEST(BaseXiUtilisateurs, SynchronisationRefuseeParUnIndex)
{
  using U = TypeUtilisateurSync;
  const struct {
    const char* cas;
    std::vector<U> live, source, attendus;
  } cas[] = {
      {"login pris à un utilisateur supprimé",
       {{1, "Alice", "AL"}, {2, "Bob", "BO"}},
       {{1, "Alice", "BO"}},
       {{1, "Alice", "BO"}}},
      {"login d'un supprimé donné à un nouveau", {{5, "Ancien", "AL"}}, {{9, "Nouveau", "AL"}}, {{9, "Nouveau", "AL"}}},
      {"nom pris à un utilisateur supprimé",
       {{1, "Alice", "AL"}, {2, "Bob", "BO"}},
       {{2, "Alice", "BO"}},
       {{2, "Alice", "BO"}}},
      {"chaîne de logins",
       {{1, "A", "L1"}, {2, "B", "L2"}},
       {{1, "A", "L2"}, {2, "B", "L3"}},
       {{1, "A", "L2"}, {2, "B", "L3"}}},
      // neither can move first: they step aside, then take their new logins
      {"logins échangés",
       {{1, "A", "L1"}, {2, "B", "L2"}},
       {{1, "A", "L2"}, {2, "B", "L1"}},
       {{1, "A", "L2"}, {2, "B", "L1"}}},
      {"noms et logins tournant sur trois",
       {{1, "A", "L1"}, {2, "B", "L2"}, {3, "C", "L3"}},
       {{1, "B", "L2"}, {2, "C", "L3"}, {3, "A", "L1"}},
       {{1, "B", "L2"}, {2, "C", "L3"}, {3, "A", "L1"}}},
      // stepping aside does not help: the one refused keeps its former record until the holder goes
      {"échange avec un login qu'un supprimé garde",
       {{1, "A", "L1"}, {2, "B", "L2"}, {3, "C", "L3"}},
       {{1, "A", "L3"}, {2, "B", "L1"}},
       {{1, "A", "L3"}, {2, "B", "L1"}}},
  };
  for (const auto& c : cas) {
    auto live = BaseUtilisateursEssai();
    auto src = BaseUtilisateursEssai();
    for (const U& u : c.live) CreerUtilisateurIdent(*live, u);
    for (const U& u : c.source) CreerUtilisateurIdent(*src, u);
    RemplacerDepuis(*live, *src);
    std::vector<U> obtenus;
    for (uint32_t n : live->XiUtilisateur()->ListeNumerosParIdent()) {
      const TypeUtilisateur& u = *live->XiUtilisateur()->EnregistrementType(n);
      EXPECT_TRUE(u.Synchronise) << c.cas;
      obtenus.push_back({u.Ident, u.NomUtilisateur, LireLoginCrypte(u.LoginUtilisateur)});
    }
    EXPECT_EQ(obtenus, c.attendus) << c.cas;
  }
}

TEST(BaseXiUtilisateurs, SynchronisationNomsDeGroupesEchanges)
{
  auto live = BaseUtilisateursEssai();
  auto src = BaseUtilisateursEssai();
  for (const char* nom : {"Profs", "Vie scolaire"}) CreerGroupe(*live, nom);
  for (const char* nom : {"Vie scolaire", "Profs"}) CreerGroupe(*src, nom);
  const uint32_t profsIci = live->XiGroupeUtilisateurs()->NumeroParNom("Profs");
  const uint32_t identProfs = live->XiGroupeUtilisateurs()->IdentParNumero(profsIci);
  ASSERT_EQ(src->XiGroupeUtilisateurs()->IdentParNumero(src->XiGroupeUtilisateurs()->NumeroParNom("Vie scolaire")),
            identProfs);
  RemplacerDepuis(*live, *src);
  // the same article, under the name the server gave it
  EXPECT_EQ(live->XiGroupeUtilisateurs()->NumeroParNom("Vie scolaire"), profsIci);
  EXPECT_NE(live->XiGroupeUtilisateurs()->NumeroParNom("Profs"), 0u);
  EXPECT_EQ(live->XiGroupeUtilisateurs()->NombreArticles(), src->XiGroupeUtilisateurs()->NombreArticles());
}

TEST(BaseXiUtilisateurs, SynchronisationAffectationEnAttenteDeSonUtilisateur)
{
  // the server deleted Ancien and gave his login to Nouveau, assigned to Profs: the assignment waits for its user
  auto src = BaseUtilisateursEssai();
  const uint32_t p = CreerProfil(*src, "MonoProfil", "49500");
  const uint32_t g = CreerGroupe(*src, "Profs");
  const uint32_t u = CreerUtilisateurIdent(*src, {9, "Nouveau", "AL"});
  CreerAffectation(*src, p, g, u);

  auto live = BaseUtilisateursEssai();
  CreerUtilisateurIdent(*live, {5, "Ancien", "AL"});
  // a ReriRuz account the server no longer has, named by one of two users whose logins the server swapped
  const uint32_t compte = CreerReriRuz(*live, "parti@x.fr");
  CreerUtilisateurIdent(*live, {12, "Garde", "GA"});
  CreerUtilisateurIdent(*live, {13, "Autre", "GB"});
  TypeUtilisateur garde;
  live->XiUtilisateur()->LireArticleExistant(live->XiUtilisateur()->NumeroParNom("Garde"), garde);
  garde.NumeroReriRuz = compte;
  live->XiUtilisateur()->ModifierArticle(live->XiUtilisateur()->NumeroParNom("Garde"), garde);
  CreerUtilisateurIdent(*src, {12, "Garde", "GB"});
  CreerUtilisateurIdent(*src, {13, "Autre", "GA"});

  live->MarquerNonSynchronises();
  live->SynchroniserDepuis(*src);
  // before the deletions, the assignment has no user to name: it is not made with a null one
  EXPECT_EQ(live->XiAffectationUtilisateur()->NombreArticles(), 0u);
  ASSERT_NO_THROW(live->SupprimerNonSynchronises(src.get()));

  const uint32_t nouveau = live->XiUtilisateur()->NumeroParNom("Nouveau");
  ASSERT_NE(nouveau, 0u);
  const uint32_t profil = live->XiProfilServeur()->NumeroParNom("MonoProfil");
  EXPECT_EQ(live->XiAffectationUtilisateur()->GroupeDeLUtilisateur(nouveau, profil),
            live->XiGroupeUtilisateurs()->NumeroParNom("Profs"));
  // Garde and Autre swapped their logins; the account that Garde named and the server no longer has goes, and
  // nothing names it any more
  const uint32_t gardeIci = live->XiUtilisateur()->NumeroParNom("Garde");
  const uint32_t autreIci = live->XiUtilisateur()->NumeroParNom("Autre");
  ASSERT_NE(gardeIci, 0u);
  ASSERT_NE(autreIci, 0u);
  EXPECT_EQ(LireLoginCrypte(live->XiUtilisateur()->EnregistrementType(gardeIci)->LoginUtilisateur), "GB");
  EXPECT_EQ(LireLoginCrypte(live->XiUtilisateur()->EnregistrementType(autreIci)->LoginUtilisateur), "GA");
  EXPECT_EQ(live->XiUtilisateur()->EnregistrementType(gardeIci)->NumeroReriRuz, 0u);
  EXPECT_FALSE(live->XiReriRuz()->NumeroValide(compte));
}

namespace {

// A users-base manager holding a base once it is given one.
class TGestionUtilisateursAcces : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
  KOL_CLASSE(TGestionUtilisateursAcces, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)
  TGestionUtilisateursAcces() : TObjetInterfacable(true) {}
  TBaseXi* BaseUtilisateurs() override { return Base.get(); }
  std::unique_ptr<TBaseXiUtilisateurs> Base;
};

} // namespace

TEST(BaseXiUtilisateurs, AccesParLeGestionnaire)
{
  const auto aucune = [] {
    return !TableProfilsServeur() && !TableGroupesUtilisateurs() && !TableUtilisateurs() &&
           !TableAffectationsUtilisateurs() && !TableReriRuz();
  };
  EXPECT_TRUE(aucune()); // no manager registered
  auto* gestion = Nouveau<TGestionUtilisateursAcces>();
  IPtr<IInterface> garde(gestion->AsIInterface());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, gestion->AsIInterface());
  auto retirer =
      qScopeGuard([] { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID); });
  EXPECT_TRUE(aucune()); // a manager without a base

  gestion->Base = BaseUtilisateursEssai();
  const TBaseXiUtilisateurs& b = *gestion->Base;
  EXPECT_EQ(TableProfilsServeur(), b.XiProfilServeur());
  EXPECT_EQ(TableGroupesUtilisateurs(), b.XiGroupeUtilisateurs());
  EXPECT_EQ(TableUtilisateurs(), b.XiUtilisateur());
  EXPECT_EQ(TableAffectationsUtilisateurs(), b.XiAffectationUtilisateur());
  EXPECT_EQ(TableReriRuz(), b.XiReriRuz());
}

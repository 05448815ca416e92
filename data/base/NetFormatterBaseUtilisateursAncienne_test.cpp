#include "data/base/NetFormatterBaseUtilisateursAncienne.h"
#include "core/testing/Essais.h"
#include "data/testing/BaseUtilisateursAncienneEssai.h"
#include "data/testing/BaseUtilisateursEssai.h"
#include "net/testing/BlocsCryptesEssai.h"
#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>
#include <functional>

using namespace kol;
using namespace kol::data_test;
using kol::essai::MessageDe;
using E = TEnregistrementAncien;
using A = TypeGenreAutorisation;
using G = TypeGenreUtilisateur;

namespace {

// Users of version 1 (clear logins), groups of version 3, profiles of version 1.
QByteArray FluxV1()
{
  net_test::TSourceAleatoireComptee source;
  return SectionAncienne(1, 4,
                         {E(372)
                              .U32(0, 1)
                              .Ansi(4, "MonoProfil")
                              .U16(38, 49500)
                              .Ansi(40, "C:\\Bases\\kol.kol")
                              .Ansi(296, "SERVEUR")
                              .Octet(328, 2)
                              .Octet(368, 1),
                          E(372).Ansi(4, "Sans ident")},
                         555) +
         SectionAncienne(1, 3,
                         {E(80).U32(0, 1).Ansi(4, "Invité").Ansi(37, "INV").BlocAncien(41, "secret", 16).Octet(57, 1),
                          E(80).U32(0, 2).Ansi(37, "spr").BlocAncien(41, "abc", 16).Octet(79, 1),
                          E(80).U32(0, 3).Ansi(4, "Portail").Ansi(37, "ENT").BlocAncien(41, "MixCase", 16)},
                         666) +
         SectionAncienne(3, 3,
                         {E(72).U32(0, 1).Ansi(4, "Administration").Octet(37, 0).Octet(38, 0xFE).Octet(69, 0xFF),
                          E(72).U32(0, 2).Ansi(4, "Vie scolaire").Octet(37, 2), E(72).U32(0, 3)},
                         666) +
         SectionAncienne(
             1, 9, {E(16).U32(0, 1).U32(4, 1).U32(8, 1).U32(12, 1), E(16).U32(0, 2).U32(4, 1).U32(8, 2).U32(12, 99)},
             555);
}

// Profiles of version 4, users of version 9 (old scrambled logins), groups of version 8.
QByteArray FluxV4()
{
  net_test::TSourceAleatoireComptee source;
  return SectionAncienne(4, 1,
                         {E(456)
                              .U32(0, 1)
                              .Ansi(4, "Lycée")
                              .Ansi(37, "49501")
                              .Ansi(68, "base")
                              .Ansi(324, "POSTE")
                              .Octet(454, 1)
                              .Octet(455, 1)},
                         555) +
         SectionAncienne(9, 5, {E(91).U32(0, 5).BlocAncien(37, "inv", 36).BlocAncien(73, "pw", 16).Octet(89, 1)}, 666) +
         SectionAncienne(8, 1, {E(75).U32(0, 1).Ansi(4, "CPE").Octet(37, 2).Octet(70, 1).U32(71, 1200)}, 666) +
         SectionAncienne(1, 7, {E(16).U32(0, 7).U32(4, 1).U32(8, 1).U32(12, 5)}, 555);
}

// Profiles of version 5: users and groups announced as version 9 are of version 10.
QByteArray FluxV5()
{
  net_test::TSourceAleatoireComptee source;
  const TypeLoginCrypte login = EcrireLoginCrypte(u"zoe");
  const TypeMotDePasseCrypte mdp = EcrireMotDePasseCrypte(u"mdp");
  return SectionAncienne(5, 3,
                         {E(808)
                              .U32(0, 3)
                              .Large(4, "Collège Nord")
                              .Large(70, "49502")
                              .Large(132, "D:\\b.kol")
                              .Large(644, "SRV")
                              .Octet(708, 2)
                              .Octet(807, 1)},
                         555) +
         SectionAncienne(9, 4,
                         {E(168)
                              .U32(0, 4)
                              .Large(4, "Zoé")
                              .Octets_(70, login.FValeurCryptee.data(), 68)
                              .Octets_(138, mdp.FValeurCryptee.data(), 28)
                              .Octet(166, 1)},
                         666) +
         SectionAncienne(9, 2,
                         {E(108).U32(0, 2).Large(4, "Équipe").Octet(70, 3).Octet(71, 0x0F).Octet(103, 1).U32(104, 600)},
                         666) +
         SectionAncienne(1, 1, {E(16).U32(0, 1).U32(4, 3).U32(8, 2).U32(12, 4)}, 555);
}

const struct {
  const char* fichier;
  QByteArray (*flux)();
} cReferences[] = {
    {"ancienne-v1.profils", &FluxV1}, {"ancienne-v4.profils", &FluxV4}, {"ancienne-v5.profils", &FluxV5}};

QByteArray Reference(const char* AFichier)
{
  QFile f(QStringLiteral(KOL_TESTDATA "/utilisateurs/") + AFichier);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

std::unique_ptr<TBaseXiUtilisateurs> Lue(const char* AFichier)
{
  auto b = BaseUtilisateursEssai();
  TNetFormatterBaseUtilisateursAncienne::LireBase(Reference(AFichier), *b);
  return b;
}

} // namespace

// The files under testdata are those the definition gives (KOL_ECRIRE_REFERENCES=1 writes them again).
TEST(BaseUtilisateursAncienne, FichiersDeReference)
{
  for (const auto& r : cReferences) {
    if (qEnvironmentVariableIsSet("KOL_ECRIRE_REFERENCES")) {
      QFile f(QStringLiteral(KOL_TESTDATA "/utilisateurs/") + r.fichier);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(r.flux());
    }
    EXPECT_EQ(Reference(r.fichier), r.flux()) << r.fichier;
  }
}

TEST(BaseUtilisateursAncienne, Version1)
{
  auto b = Lue("ancienne-v1.profils");
  TXiProfilServeur& p = *b->XiProfilServeur();
  ASSERT_EQ(p.NombreArticles(), 1u); // the record without ident is left out
  const TypeProfilServeur& mono = *p.ProfilParIdent(1);
  EXPECT_EQ(mono.Nom, "MonoProfil");
  EXPECT_EQ(mono.PortTcpEcoute, "49500");
  EXPECT_EQ(mono.BaseAssociee, "C:\\Bases\\kol.kol");
  EXPECT_EQ(mono.PosteHote, "SERVEUR");
  EXPECT_EQ(mono.AdresseHote[0], 2);
  EXPECT_TRUE(mono.Iconifier);
  EXPECT_FALSE(mono.DemarrerEnService);
  EXPECT_EQ(p.CompteurIdent(), 4u);

  TXiUtilisateur& u = *b->XiUtilisateur();
  ASSERT_EQ(u.NombreArticles(), 3u);
  const struct {
    uint32_t ident;
    const char* nom;
    const char* login;
    const char* mdp;
    G genre;
    bool mdpModifiable, admin;
  } cas[] = {
      {1, "Invité", "INV", "SECRET", G::GU_Invite, true, false},
      {2, "spr", "SPR", "ABC", G::GU_Standard, false, true}, // the login compares exactly
      {3, "Portail", "ENT", "MixCase", G::GU_ENT, false, false},
  };
  for (const auto& c : cas) {
    const TypeUtilisateur& x = *u.EnregistrementType(u.NumeroParIdent(c.ident));
    EXPECT_EQ(x.NomUtilisateur, c.nom) << c.ident;
    EXPECT_EQ(LireLoginCrypte(x.LoginUtilisateur), c.login) << c.ident;
    EXPECT_EQ(LireMotDePasseCrypte(x.MotDePasse), c.mdp) << c.ident;
    EXPECT_EQ(x.GenreUtilisateur, c.genre) << c.ident;
    EXPECT_EQ(x.MDPModifiable, c.mdpModifiable) << c.ident;
    EXPECT_EQ(x.AdminPotentiel, c.admin) << c.ident;
    EXPECT_TRUE(x.Synchronise);
  }

  TXiGroupeUtilisateurs& g = *b->XiGroupeUtilisateurs();
  ASSERT_EQ(g.NombreArticles(), 2u); // the record without name is left out
  const TypeGroupeUtilisateurs& admin = *g.EnregistrementType(g.NumeroParNom("Administration"));
  EXPECT_EQ(admin.Autorisations, A::GA_Admin);
  ASSERT_EQ(admin.Droits.size(), 32u);
  EXPECT_EQ(admin.Droits[0], 0xFE);
  EXPECT_EQ(admin.Droits[31], 0xFF);
  const TypeGroupeUtilisateurs& vs = *g.EnregistrementType(g.NumeroParNom("Vie scolaire"));
  EXPECT_EQ(vs.Autorisations, A::GA_Modif);
  EXPECT_FALSE(vs.DeconnexionAuto);
  EXPECT_EQ(vs.DelaiDeconnexion, 900u);

  // the assignment naming a missing user is dropped
  TXiAffectationUtilisateur& a = *b->XiAffectationUtilisateur();
  ASSERT_EQ(a.NombreArticles(), 1u);
  EXPECT_EQ(a.GroupeDeLUtilisateur(u.NumeroParIdent(1), 1), g.NumeroParIdent(1));
  EXPECT_EQ(a.CompteurIdent(), 9u);
}

TEST(BaseUtilisateursAncienne, Version4EtUtilisateursVersion9)
{
  auto b = Lue("ancienne-v4.profils");
  const TypeProfilServeur& p = *b->XiProfilServeur()->ProfilParIdent(1);
  EXPECT_EQ(p.Nom, "Lycée");
  EXPECT_EQ(p.PortTcpEcoute, "49501");
  EXPECT_EQ(p.PosteHote, "POSTE");
  EXPECT_TRUE(p.Iconifier);
  EXPECT_TRUE(p.DemarrerEnService);
  const TypeUtilisateur& u = *b->XiUtilisateur()->EnregistrementType(b->XiUtilisateur()->NumeroParIdent(5));
  EXPECT_EQ(LireLoginCrypte(u.LoginUtilisateur), "INV");
  EXPECT_EQ(u.NomUtilisateur, "INV");
  EXPECT_EQ(u.GenreUtilisateur, G::GU_Invite);
  EXPECT_EQ(LireMotDePasseCrypte(u.MotDePasse), "PW");
  EXPECT_TRUE(u.MDPModifiable);
  EXPECT_FALSE(u.AdminPotentiel);
  const TypeGroupeUtilisateurs& g = *b->XiGroupeUtilisateurs()->EnregistrementType(1);
  EXPECT_EQ(g.Autorisations, A::GA_Modif); // restricted modification, before version 9
  EXPECT_TRUE(g.DeconnexionAuto);
  EXPECT_EQ(g.DelaiDeconnexion, 1200u); // unaligned
  EXPECT_EQ(b->XiAffectationUtilisateur()->NombreArticles(), 1u);
}

TEST(BaseUtilisateursAncienne, Version5EtSectionsVersion9LuesEn10)
{
  auto b = Lue("ancienne-v5.profils");
  const TypeProfilServeur& p = *b->XiProfilServeur()->ProfilParIdent(3);
  EXPECT_EQ(p.Nom, "Collège Nord");
  EXPECT_EQ(p.PortTcpEcoute, "49502");
  EXPECT_EQ(p.BaseAssociee, "D:\\b.kol");
  EXPECT_EQ(p.PosteHote, "SRV");
  EXPECT_EQ(p.AdresseHote[0], 2);
  EXPECT_FALSE(p.Iconifier);
  EXPECT_TRUE(p.DemarrerEnService);
  const TypeUtilisateur& u = *b->XiUtilisateur()->EnregistrementType(1);
  EXPECT_EQ(u.NomUtilisateur, "Zoé");
  EXPECT_EQ(LireLoginCrypte(u.LoginUtilisateur), "ZOE");
  EXPECT_EQ(LireMotDePasseCrypte(u.MotDePasse), "MDP");
  EXPECT_TRUE(u.MDPModifiable);
  const TypeGroupeUtilisateurs& g = *b->XiGroupeUtilisateurs()->EnregistrementType(1);
  EXPECT_EQ(g.Nom, "Équipe");
  EXPECT_EQ(g.Autorisations, A::GA_Consult);
  EXPECT_EQ(g.Droits[0], 0x0F);
  EXPECT_TRUE(g.DeconnexionAuto);
  EXPECT_EQ(g.DelaiDeconnexion, 600u);
  EXPECT_EQ(b->XiAffectationUtilisateur()->GroupeDeLUtilisateur(1, 1), 1u);
}

TEST(BaseUtilisateursAncienne, FluxRefusesSansRienCreer)
{
  const QByteArray bon = FluxV1();
  auto remplacer = [&](int p, uint32_t v) {
    QByteArray r = bon;
    qToLittleEndian(v, r.data() + p);
    return r;
  };
  const int finProfils = 12 + 2 * 372;
  const int debutUtilisateurs = finProfils + 4;
  const int debutGroupes = debutUtilisateurs + 12 + 3 * 80 + 4;
  const int debutAffectations = debutGroupes + 12 + 3 * 72 + 4;
  const struct {
    const char* cas;
    QByteArray flux;
    QString message;
  } cas[] = {
      {"version de profil", remplacer(0, 6), "Version ProfilServeur inconnue"},
      {"marqueur des profils", remplacer(finProfils, 556),
       "Un problème est survenu lors de la lecture des profils serveur !"},
      {"version d'utilisateurs", remplacer(debutUtilisateurs, 3), "Version Utilisateurs inconnue"},
      {"marqueur des utilisateurs", remplacer(debutGroupes - 4, 555),
       "Un problème est survenu lors de la lecture des utilisateurs !"},
      {"version de groupes", remplacer(debutGroupes, 11), "Version groupe utilisateurs inconnue"},
      {"marqueur des groupes", remplacer(debutAffectations - 4, 0), "Problème de lecture des groupes utilisateurs"},
      {"marqueur des affectations", remplacer(bon.size() - 4, 666), "Problème de lecture de l'affectation utilisateur"},
      {"nombre au-delà du flux", remplacer(4, 0x7FFFFFFF), "Erreur de lecture du flux"},
      {"flux coupé", bon.left(bon.size() - 1), "Erreur de lecture du flux"},
      {"flux vide", QByteArray(), "Erreur de lecture du flux"},
      {"chaîne trop longue",
       [&] {
         QByteArray r = bon;
         r[12 + 4] = char(33);
         return r;
       }(),
       "Une chaîne courte ANSI de taille 33 ne peut être traitée en tant que TypeChaineCourte32Ansi"},
  };
  for (const auto& c : cas) {
    auto b = BaseUtilisateursEssai();
    EXPECT_EQ(MessageDe([&] { TNetFormatterBaseUtilisateursAncienne::LireBase(c.flux, *b); }), c.message) << c.cas;
    for (TXi* t : b->Tables()) EXPECT_EQ(t->NombreArticles(), 0u) << c.cas;
  }
}

TEST(BaseUtilisateursAncienne, ParLeFormatterSurUnFlux)
{
  EXPECT_TRUE(TNetFormatterBaseUtilisateursAncienne::FormatReconnu(340, {}, nullptr));
  EXPECT_FALSE(TNetFormatterBaseUtilisateursAncienne::FormatReconnu(341, {}, nullptr));
  QByteArray octets = Reference("ancienne-v4.profils");
  QBuffer tampon(&octets);
  tampon.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &tampon));
  Possede<TNetFormatterBaseUtilisateursAncienne> ancien(Nouveau<TNetFormatterBaseUtilisateursAncienne>(f.get()));
  TypeVersion v;
  TypeProduitVarnholt produit;
  EXPECT_EQ(ancien->LireVersionFichier(v, produit), 1);
  EXPECT_EQ(v, TypeVersion::Creer({1, 0, 0}));
  EXPECT_EQ(produit, TypeProduitVarnholt::PVH_BASEUTILISATEUR);
  auto b = BaseUtilisateursEssai();
  ancien->LireBase(*b);
  EXPECT_EQ(b->XiUtilisateur()->NombreArticles(), 1u);
}

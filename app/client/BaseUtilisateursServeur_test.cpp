// The users base fetched from the stand-in server at login and kept by the client's users-base service, both ends
// in this process, over 127.0.0.1.
#include "app/client/GestionBaseUtilisateurs.h"
#include "app/client/ServicesBaseUtilisateursDistants.h"
#include "core/object/Extensions.h"
#include "core/testing/Essais.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/tables/TableUTI_AffectationUtilisateur.h"
#include "data/tables/TableUTI_GroupeUtilisateurs.h"
#include "data/tables/TableUTI_Utilisateur.h"
#include "net/client/TableUTI_ProfilServeur.h"
#include "net/client/VhClient.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include "net/remote/InterlocuteurReseau.h"
#include "net/remote/InterlocuteurServeur.h"
#include "net/testing/DoublesClientServeur.h"
#include "server/serveur/ServeurKolvane.h"
#include <QCoreApplication>
#include <optional>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::Attendre;

namespace {

// Logs "dupont" in against a stand-in server running the script; true when the users base the server sent was
// taken: both users are then in the client's users base.
bool BaseRecueAuLogin(const QString& AScript)
{
  DefinirAdresseDiffusionUdp(QStringLiteral("127.255.255.255"));
  Possede<TGestionBaseUtilisateurs> gestion{Nouveau<TGestionBaseUtilisateurs>(QString(), false)};
  gestion->CreerBase();
  TSingletonDictionnaireExtensions::AjouterExtension({IGestionNetBaseUtilisateurs::IID, IGestionBaseUtilisateurs::IID},
                                                     gestion->AsIInterface());
  IPtr<IInterface> connecte(Nouveau<doubles_cs::TBaseUtilisateursEssai>()->AsIInterface());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, connecte.get());
  auto retirer = qScopeGuard([] {
    for (const TGUID& g :
         {IGestionNetBaseUtilisateurs::IID, IGestionBaseUtilisateurs::IID, IGestionUtilisateurConnecte::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(g);
  });

  serveur::TUtilisateursServeur u;
  u.Ajouter(QStringLiteral("dupont"), QStringLiteral("s3cret"));
  u.Ajouter(QStringLiteral("martin"), QStringLiteral("m4rtin"));
  serveur::TOptionsServeur o;
  o.Version = TypeVersion::Creer({2, 3, 4, 0});
  auto serveur = std::make_unique<serveur::TServeurKolvane>(o, std::move(u));
  serveur->Script = serveur::TScriptServeur::DepuisTexte(AScript);
  serveur->Demarrer();

  TMulticastEventsManager evenements;
  TGestionnaireInterlocuteurs* interlocuteurs = InstallerGestionnaireInterlocuteurs();
  auto client = std::make_unique<TVhClientDonnees>();
  // the interlocutors go before the client they speak through
  auto retirerInterlocuteurs = qScopeGuard([] { RetirerGestionnaireInterlocuteurs(); });
  client->GestionnaireEvenements = &evenements;
  client->OnVerifierVersionServeur = TVhClient::TVerifierVersion::Fonction([](const TypeVersion&) { return true; });
  bool logue = false;
  client->SurReponseLogin = TVhClient::TTraitementReponseLogin::Fonction(
      [&](int32_t, uint8_t, uint32_t, uint32_t, TypeStatutConnection, TypeResultatReponseLogin r) {
        logue = r == TypeResultatReponseLogin::LoginOk;
      });
  IPtr<IInterlocuteur> i;
  CreerInterlocuteurServeur(InterlocuteurBaseUtilisateurs,
                            {IPtr<ICommuniquantReseau>(static_cast<ICommuniquantReseau*>(client.get()))}, i,
                            &evenements, 0);
  interlocuteurs->Ajouter({InterlocuteurBaseUtilisateurs}, i.get());
  i.reset();
  client->ConnecterA(QStringLiteral("127.0.0.1"), QString::number(serveur->Port()));
  EXPECT_TRUE(Attendre([&] {
    return client->ConnecteEnTcp() && client->IdentConnexion() != 0 && !client->VersionServeur().Numeros.empty();
  }));
  client->StatutDemande = TypeStatutConnection::DemandeModif;
  client->Identifier(client->IdentConnexion(), TypeModeDeLogin::ML_ModeAdministratif,
                     EcrireLoginCrypte(QStringLiteral("dupont")), EcrireMotDePasseCrypte(QStringLiteral("s3cret")),
                     EcrireLoginCrypte({}), EcrireMotDePasseCrypte({}));
  // the login is reported whatever became of the users base
  EXPECT_TRUE(Attendre([&] { return logue; }));

  TBaseXiUtilisateurs& b = *gestion->GetBase();
  const uint32_t profil = b.XiProfilServeur()->NumeroProfilInitial();
  bool recue = profil != 0;
  for (const char16_t* login : {u"DUPONT", u"MARTIN"}) {
    const uint32_t n = b.XiUtilisateur()->NumeroParLogin(EcrireLoginCrypte(login));
    recue = recue && n != 0 && b.XiAffectationUtilisateur()->PeutSeConnecter(n, profil);
  }
  if (recue) {
    EXPECT_NE(b.XiUtilisateur()->NumeroSuperviseur(), 0u);
    EXPECT_NE(b.XiGroupeUtilisateurs()->NumeroGroupeAdministration(), 0u);
  }

  retirerInterlocuteurs.dismiss();
  RetirerGestionnaireInterlocuteurs();
  client.reset();
  serveur.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return recue;
}

} // namespace

TEST(BaseUtilisateursServeur, RecueAuLoginEtGardee)
{
  const struct {
    const char* cas;
    const char* script;
    bool recue;
  } cas[] = {
      {"disposition actuelle", "", true},
      {"disposition ancienne", "base-utilisateurs-ancienne", true},
      {"autre format: rien n'est pris", "base-utilisateurs-format 342", false},
  };
  for (const auto& c : cas) EXPECT_EQ(BaseRecueAuLogin(QString::fromLatin1(c.script)), c.recue) << c.cas;
}

namespace {

// One stand-in server for the test and the client's users-base manager; each login runs on a client of its own.
class TBaseUtilisateursBoutEnBout : public ::testing::Test {
protected:
  void SetUp() override
  {
    DefinirAdresseDiffusionUdp(QStringLiteral("127.255.255.255"));
    Gestion = Possede<TGestionBaseUtilisateurs>{Nouveau<TGestionBaseUtilisateurs>(QString(), false)};
    Gestion->CreerBase();
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionNetBaseUtilisateurs::IID, IGestionBaseUtilisateurs::IID}, Gestion->AsIInterface());
    FConnecte = IPtr<IInterface>(Nouveau<doubles_cs::TBaseUtilisateursEssai>()->AsIInterface());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, FConnecte.get());
    serveur::TUtilisateursServeur u;
    u.Ajouter(QStringLiteral("dupont"), QStringLiteral("s3cret"));
    u.Ajouter(QStringLiteral("martin"), QStringLiteral("m4rtin"));
    serveur::TOptionsServeur o;
    o.Version = TypeVersion::Creer({2, 3, 4, 0});
    Serveur = std::make_unique<serveur::TServeurKolvane>(o, std::move(u));
    Serveur->Demarrer();
  }
  void TearDown() override
  {
    Fermer();
    Serveur.reset();
    for (const TGUID& g :
         {IGestionNetBaseUtilisateurs::IID, IGestionBaseUtilisateurs::IID, IGestionUtilisateurConnecte::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(g);
  }

  // Logs in on a fresh client asking to modify; the client stays connected until Fermer.
  TypeResultatReponseLogin Loguer(const QString& ALogin, const QString& AMotDePasse, TypeStatutConnection& AStatut)
  {
    Fermer();
    TGestionnaireInterlocuteurs* interlocuteurs = InstallerGestionnaireInterlocuteurs();
    FClient = std::make_unique<TVhClientDonnees>();
    FClient->GestionnaireEvenements = &FEvenements;
    FClient->OnVerifierVersionServeur = TVhClient::TVerifierVersion::Fonction([](const TypeVersion&) { return true; });
    std::optional<TypeResultatReponseLogin> resultat;
    FClient->SurReponseLogin = TVhClient::TTraitementReponseLogin::Fonction(
        [&](int32_t, uint8_t, uint32_t, uint32_t, TypeStatutConnection s, TypeResultatReponseLogin r) {
          AStatut = s;
          resultat = r;
        });
    IPtr<IInterlocuteur> i;
    CreerInterlocuteurServeur(InterlocuteurBaseUtilisateurs,
                              {IPtr<ICommuniquantReseau>(static_cast<ICommuniquantReseau*>(FClient.get()))}, i,
                              &FEvenements, 0);
    interlocuteurs->Ajouter({InterlocuteurBaseUtilisateurs}, i.get());
    FClient->ConnecterA(QStringLiteral("127.0.0.1"), QString::number(Serveur->Port()));
    EXPECT_TRUE(Attendre([&] {
      return FClient->ConnecteEnTcp() && FClient->IdentConnexion() != 0 && !FClient->VersionServeur().Numeros.empty();
    }));
    FClient->StatutDemande = TypeStatutConnection::DemandeModif;
    FClient->Identifier(FClient->IdentConnexion(), TypeModeDeLogin::ML_ModeAdministratif, EcrireLoginCrypte(ALogin),
                        EcrireMotDePasseCrypte(AMotDePasse), EcrireLoginCrypte({}), EcrireMotDePasseCrypte({}));
    EXPECT_TRUE(Attendre([&] { return resultat.has_value(); }));
    return resultat.value_or(TypeResultatReponseLogin::ConnexionRefusee);
  }
  void Fermer()
  {
    if (!FClient) return;
    RetirerGestionnaireInterlocuteurs();
    FClient.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TBaseXiUtilisateurs& BaseServeur() { return Serveur->BaseUtilisateursAJour().Base(); }
  TBaseXiUtilisateurs& Client() { return *Gestion->GetBase(); }
  // The number the client gives to the article of that ident in the same table.
  static uint32_t Ici(const TXiClientServeur_& ATable, uint32_t AIdent) { return ATable.NumeroParIdent(AIdent); }

  // Every article of the server's base is in the client's under its ident, with the same keys and references.
  void ComparerBases()
  {
    TBaseXiUtilisateurs& s = BaseServeur();
    TBaseXiUtilisateurs& c = Client();
    for (int t = 0; t < s.NombreTables(); ++t)
      EXPECT_EQ(c.GetTableParIndice(t)->NombreArticles(), s.GetTableParIndice(t)->NombreArticles()) << t;
    for (uint32_t n : s.XiProfilServeur()->ListeNumeros()) {
      const TypeProfilServeur& p = *s.XiProfilServeur()->EnregistrementType(n);
      const TypeProfilServeur* q = c.XiProfilServeur()->EnregistrementType(Ici(*c.XiProfilServeur(), p.Ident));
      ASSERT_TRUE(q) << p.Nom.toStdString();
      EXPECT_EQ(q->PortTcpEcoute, p.PortTcpEcoute);
    }
    for (uint32_t n : s.XiUtilisateur()->ListeNumeros()) {
      const TypeUtilisateur& u = *s.XiUtilisateur()->EnregistrementType(n);
      const TypeUtilisateur* v = c.XiUtilisateur()->EnregistrementType(Ici(*c.XiUtilisateur(), u.Ident));
      ASSERT_TRUE(v) << u.NomUtilisateur.toStdString();
      EXPECT_EQ(v->NomUtilisateur, u.NomUtilisateur);
      EXPECT_EQ(v->GenreUtilisateur, u.GenreUtilisateur);
      EXPECT_EQ(v->LoginUtilisateur.FValeurCryptee, u.LoginUtilisateur.FValeurCryptee);
    }
    for (uint32_t n : s.XiGroupeUtilisateurs()->ListeNumeros()) {
      const TypeGroupeUtilisateurs& g = *s.XiGroupeUtilisateurs()->EnregistrementType(n);
      const TypeGroupeUtilisateurs* h =
          c.XiGroupeUtilisateurs()->EnregistrementType(Ici(*c.XiGroupeUtilisateurs(), g.Ident));
      ASSERT_TRUE(h) << g.Nom.toStdString();
      EXPECT_EQ(h->Nom, g.Nom);
      EXPECT_EQ(h->Autorisations, g.Autorisations);
      EXPECT_EQ(h->Droits, g.Droits);
    }
    for (uint32_t n : s.XiAffectationUtilisateur()->ListeNumeros()) {
      const TypeAffectationUtilisateur& a = *s.XiAffectationUtilisateur()->EnregistrementType(n);
      const TypeAffectationUtilisateur* b =
          c.XiAffectationUtilisateur()->EnregistrementType(Ici(*c.XiAffectationUtilisateur(), a.Ident));
      ASSERT_TRUE(b) << a.Ident;
      EXPECT_EQ(c.XiProfilServeur()->IdentParNumero(b->NumeroProfilServeur),
                s.XiProfilServeur()->IdentParNumero(a.NumeroProfilServeur));
      EXPECT_EQ(c.XiUtilisateur()->IdentParNumero(b->NumeroUtilisateur),
                s.XiUtilisateur()->IdentParNumero(a.NumeroUtilisateur));
      EXPECT_EQ(c.XiGroupeUtilisateurs()->IdentParNumero(b->NumeroGroupeUtilisateurs),
                s.XiGroupeUtilisateurs()->IdentParNumero(a.NumeroGroupeUtilisateurs));
    }
  }

  // A group of the server's base, and the user of that login moved to it (its assignment made when it had none).
  uint32_t NouveauGroupe(const QString& ANom, TypeGenreAutorisation AAutorisation)
  {
    TypeGroupeUtilisateurs g;
    BaseServeur().XiGroupeUtilisateurs()->InitialiserEnregistrement(&g);
    g.Nom = ANom;
    g.Autorisations = AAutorisation;
    return BaseServeur().XiGroupeUtilisateurs()->CreerArticle(g);
  }
  void Affecter(QStringView ALogin, uint32_t AGroupe)
  {
    TBaseXiUtilisateurs& s = BaseServeur();
    const uint32_t u = s.XiUtilisateur()->NumeroParLogin(EcrireLoginCrypte(ALogin));
    const uint32_t p = s.XiProfilServeur()->NumeroProfilInitial();
    TypeAffectationUtilisateur a;
    if (const uint32_t n = s.XiAffectationUtilisateur()->AffectationDeLUtilisateur(u, p, a)) {
      a.NumeroGroupeUtilisateurs = AGroupe;
      s.XiAffectationUtilisateur()->ModifierArticle(n, a);
      return;
    }
    s.XiAffectationUtilisateur()->InitialiserEnregistrement(&a);
    a.NumeroProfilServeur = p;
    a.NumeroUtilisateur = u;
    a.NumeroGroupeUtilisateurs = AGroupe;
    s.XiAffectationUtilisateur()->CreerArticle(a);
  }
  uint32_t UtilisateurClient(const char16_t* ALogin)
  {
    return Client().XiUtilisateur()->NumeroParLogin(EcrireLoginCrypte(ALogin));
  }
  TypeGenreAutorisation AutorisationClient(const char16_t* ALogin)
  {
    return Client().XiAffectationUtilisateur()->AutorisationDeLUtilisateur(
        UtilisateurClient(ALogin), Client().XiProfilServeur()->NumeroProfilInitial());
  }

  Possede<TGestionBaseUtilisateurs> Gestion;
  std::unique_ptr<serveur::TServeurKolvane> Serveur;

private:
  IPtr<IInterface> FConnecte;
  TMulticastEventsManager FEvenements;
  std::unique_ptr<TVhClientDonnees> FClient;
};

} // namespace

TEST_F(TBaseUtilisateursBoutEnBout, ProfilsUtilisateursGroupesEtAffectations)
{
  using A = TypeGenreAutorisation;
  using S = TypeStatutConnection;
  Affecter(u"martin", NouveauGroupe(QStringLiteral("Consultation"), A::GA_Consult));

  S statut = S::NonAutorise;
  ASSERT_EQ(Loguer(QStringLiteral("dupont"), QStringLiteral("s3cret"), statut), TypeResultatReponseLogin::LoginOk);
  EXPECT_EQ(statut, S::AutoriseModif);
  ComparerBases();
  EXPECT_EQ(AutorisationClient(u"DUPONT"), A::GA_Admin);
  EXPECT_EQ(AutorisationClient(u"MARTIN"), A::GA_Consult);
  EXPECT_EQ(Client().XiProfilServeur()->EnregistrementType(Client().XiProfilServeur()->NumeroProfilInitial())->Nom,
            "MonoProfil");
  const uint32_t dupont = UtilisateurClient(u"DUPONT");

  // on the server: Martin loses his assignment, Durand comes in a restricted group
  {
    TBaseXiUtilisateurs& s = BaseServeur();
    TypeAffectationUtilisateur a;
    s.XiAffectationUtilisateur()->SupprimerArticle(s.XiAffectationUtilisateur()->AffectationDeLUtilisateur(
        s.XiUtilisateur()->NumeroParLogin(EcrireLoginCrypte(u"martin")), s.XiProfilServeur()->NumeroProfilInitial(),
        a));
    Serveur->Utilisateurs().Ajouter(QStringLiteral("durand"), QStringLiteral("d0rand"));
    Affecter(u"durand", NouveauGroupe(QStringLiteral("Vie scolaire"), A::GA_ModifRestreinte));
  }
  ASSERT_TRUE(RecupererBaseUtilisateursServeur(false));
  ComparerBases();
  EXPECT_EQ(UtilisateurClient(u"DUPONT"), dupont); // taken over in place
  EXPECT_EQ(AutorisationClient(u"DURAND"), A::GA_ModifRestreinte);
  EXPECT_EQ(Client().XiAffectationUtilisateur()->GroupeDeLUtilisateur(
                UtilisateurClient(u"MARTIN"), Client().XiProfilServeur()->NumeroProfilInitial()),
            0u);
  EXPECT_NE(Client().XiUtilisateur()->NumeroSuperviseur(), 0u);
  EXPECT_FALSE(Client().XiUtilisateur()->ArticleSupprimable(Client().XiUtilisateur()->NumeroSuperviseur()));

  // the server authorises each login by its own base
  EXPECT_EQ(Loguer(QStringLiteral("martin"), QStringLiteral("m4rtin"), statut),
            TypeResultatReponseLogin::GroupeInconnu);
  EXPECT_EQ(statut, S::NonAutorise);
  EXPECT_EQ(Loguer(QStringLiteral("durand"), QStringLiteral("d0rand"), statut), TypeResultatReponseLogin::LoginOk);
  EXPECT_EQ(statut, S::AutoriseModifRestreinte);
}

namespace {

const QString cGroupeSocial = QStringLiteral("Encadrement social");

// The client's users base creates its missing built-in articles through the server it is logged in to.
void CreerArticlesInitiauxParLeServeur(TBaseXiUtilisateurs& AClient)
{
  IPtr<IInterlocuteur> interlocuteur;
  ASSERT_TRUE(GestionnaireInterlocuteurs()->Chercher(InterlocuteurBaseUtilisateurs, interlocuteur));
  TServicesDistantsBaseUtilisateurs distants(AClient, interlocuteur.get());
  AClient.GererArticlesInitiaux(nullptr, false);
}

} // namespace

// The server's base lost a built-in group: an administrator's client has the server make it again, and has it in its
// own copy under the server's ident; a user who may modify the school's base but not administer the users base is
// refused, and nothing is made on either side.
TEST_F(TBaseUtilisateursBoutEnBout, ArticlesInitiauxCreesParLeServeur)
{
  using A = TypeGenreAutorisation;
  using S = TypeStatutConnection;
  Affecter(u"martin", NouveauGroupe(QStringLiteral("Modification"), A::GA_Modif));
  const auto perdreGroupeSocial = [&] {
    TXiGroupeUtilisateurs& groupes = *BaseServeur().XiGroupeUtilisateurs();
    if (const uint32_t n = groupes.NumeroParNom(cGroupeSocial)) {
      ASSERT_TRUE(groupes.Supprimer(n));
    }
  };
  const auto groupes = [&] { return BaseServeur().XiGroupeUtilisateurs()->NombreArticles(); };

  struct Cas {
    const char* Login;
    const char* MotDePasse;
    S Statut;
    bool Cree;
  };
  for (const Cas& c :
       {Cas{"martin", "m4rtin", S::AutoriseModif, false}, Cas{"dupont", "s3cret", S::AutoriseModif, true}}) {
    SCOPED_TRACE(c.Login);
    perdreGroupeSocial();
    const int32_t avant = groupes();
    S statut = S::NonAutorise;
    ASSERT_EQ(Loguer(QString::fromLatin1(c.Login), QString::fromLatin1(c.MotDePasse), statut),
              TypeResultatReponseLogin::LoginOk);
    EXPECT_EQ(statut, c.Statut);
    ASSERT_EQ(Client().XiGroupeUtilisateurs()->NumeroParNom(cGroupeSocial), 0u);

    CreerArticlesInitiauxParLeServeur(Client());
    const uint32_t surServeur = BaseServeur().XiGroupeUtilisateurs()->NumeroParNom(cGroupeSocial);
    const uint32_t ici = Client().XiGroupeUtilisateurs()->NumeroParNom(cGroupeSocial);
    EXPECT_EQ(groupes(), avant + (c.Cree ? 1 : 0));
    EXPECT_EQ(surServeur != 0, c.Cree);
    EXPECT_EQ(ici != 0, c.Cree);
    if (c.Cree) {
      EXPECT_EQ(Client().XiGroupeUtilisateurs()->IdentParNumero(ici),
                BaseServeur().XiGroupeUtilisateurs()->IdentParNumero(surServeur));
      ComparerBases();
    }
  }
}

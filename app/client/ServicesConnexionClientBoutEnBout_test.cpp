// The connection road end to end against the stand-in server on 127.0.0.1, beyond the administrative login: the
// teacher and school-life modes, a previous year's base, a net-base cache that fails, exclusive use.
#include "app/client/ControleurActiviteUtilisateur.h"
#include "app/client/InstanciateurBaseClient.h"
#include "app/client/KolNetBaseClient.h"
#include "app/client/ProxiesServicesKol.h"
#include "app/testing/RouteConnexionEssai.h"
#include "core/serial/ProxyServiceInvocable.h"
#include "net/base/UtilisateurConnecte.h"
#include "net/platform/Type_LoginCrypte.h"
#include "net/testing/ServiceEssai.h"
#include <QFile>
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace kol;
using essai::TRouteConnexionEssai;

namespace {

IPtr<IGestionUtilisateurConnecte> UtilisateurConnecteRoute()
{
  return GetExtensionDe<IGestionUtilisateurConnecte>();
}

TypeStatutConnection StatutAccorde(TRouteConnexionEssai& r)
{
  const serveur::TConnexionServeur* c = r.Serveur->Connexion(r.Services->Fiche().ClientDonnees()->IdentConnexion());
  return c ? c->Statut : TypeStatutConnection::NonAutorise;
}

// Another client of the same server, logged in as "martin" in modification.
class TAutreClientRoute {
public:
  explicit TAutreClientRoute(serveur::TServeurKolvane& aServeur)
  {
    aServeur.Utilisateurs().Ajouter(QStringLiteral("martin"), QStringLiteral("m0tdepasse"));
    Client.OnVerifierVersionServeur = TVhClient::TVerifierVersion::Fonction([](const TypeVersion&) { return true; });
    Client.SurReponseLogin = TVhClient::TTraitementReponseLogin::Fonction(
        [this](int32_t, uint8_t, uint32_t, uint32_t, TypeStatutConnection, TypeResultatReponseLogin aResultat) {
          Logue = aResultat == TypeResultatReponseLogin::LoginOk;
        });
    Client.ConnecterA(QStringLiteral("127.0.0.1"), QString::number(aServeur.Port()));
  }
  bool Loguer()
  {
    if (!essai::Attendre([&] { return Client.ConnecteEnTcp() && Client.IdentConnexion() != 0; })) return false;
    Client.StatutDemande = TypeStatutConnection::DemandeModif;
    Client.Identifier(Client.IdentConnexion(), TypeModeDeLogin::ML_ModeAdministratif,
                      EcrireLoginCrypte(QStringLiteral("martin")), EcrireMotDePasseCrypte(QStringLiteral("m0tdepasse")),
                      EcrireLoginCrypte({}), EcrireMotDePasseCrypte({}));
    return essai::Attendre([&] { return Logue; });
  }

  TVhClientDonnees Client;
  bool Logue = false;
};

} // namespace

// The published base calls the server's services through the list the server gives for it.
TEST(ServicesConnexionClientBoutEnBout, ServicesDuServeurSurLaBasePubliee)
{
  auto* service = Nouveau<essai::TServiceEssai>();
  IPtr<essai::IServiceEssai> refService(static_cast<essai::IServiceEssai*>(service));
  RecenserInterfaceDistante(essai::IServiceEssai::DeclarationDistante());
  TRouteConnexionEssai r;
  RecenserProxy(r.Serveur->Proxies(), essai::IServiceEssai::IID,
                TProxyAutoServiceInvocable::Pour<essai::IServiceEssai>(), service->AsIInterface(), cTypesClientLourd);
  ASSERT_TRUE(r.Charger()) << r.Trace();
  TNetBase* base = r.BaseChargee();
  ASSERT_TRUE(base);
  auto* distants = dynamic_cast<TProxiesServicesDistantsClientKOL*>(base->ProxiesClients());
  ASSERT_TRUE(distants);
  EXPECT_EQ(distants->Invocateur()->GetAutorisationsSpeciales(), 1u);
  EXPECT_EQ(ServiceDe<essai::IServiceEssai>(*distants)->Ajouter(2, 3), 5);
  EXPECT_EQ(service->Journal, QStringList{QStringLiteral("Ajouter 2 3")});
}

// A teacher and a school-life member log in under the guest account with their own login and password: the server
// names them by their ident in the school base, the base comes without the tables kept apart from teachers, and its
// copy in the net-base cache is the mode's own.
TEST(ServicesConnexionClientBoutEnBout, ModesEnseignantEtVieScolaire)
{
  struct TCas {
    const char* Nom;
    TypeModeDeLogin Mode;
    const char* Login;
    const char* MotDePasse;
    uint32_t Ident;
    TypeStatutConnection Accorde;
    QStringList TablesAPart;
  };
  const TCas cas[] = {
      {"teacher",
       TypeModeDeLogin::ML_ModeEnseignant,
       "durand",
       "prof1",
       42,
       TypeStatutConnection::AutoriseConsult,
       {QStringLiteral("LETTREENVOYEE"), QStringLiteral("SMSENVOYE"), QStringLiteral("SUIVIABSENCERETARD")}},
      {"school life",
       TypeModeDeLogin::ML_VieScolaire,
       "morel",
       "cpe2",
       77,
       TypeStatutConnection::AutoriseModifRestreinte,
       {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TRouteConnexionEssai r;
    r.Serveur->Utilisateurs().AjouterPersonne(uint8_t(c.Mode), QString::fromUtf8(c.Login),
                                              QString::fromUtf8(c.MotDePasse), c.Ident);
    ASSERT_TRUE(r.Connecter());
    r.IdentifierEn(c.Mode, QString::fromUtf8(c.Login), QString::fromUtf8(c.MotDePasse));
    ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientBaseChargee>()) << r.Trace();
    EXPECT_EQ(r.NomsLus(), TRouteConnexionEssai::NomsPublies());
    IPtr<IGestionUtilisateurConnecte> u = UtilisateurConnecteRoute();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->GetModeDeLogin(), uint8_t(c.Mode));
    EXPECT_EQ(u->GetIdentEffectif(), c.Ident);
    EXPECT_EQ(LireLoginCrypte(u->GetLogin()), QStringLiteral("INV"));
    EXPECT_EQ(StatutAccorde(r), c.Accorde);
    const bool vieScolaire = c.Mode == TypeModeDeLogin::ML_VieScolaire;
    EXPECT_EQ(r.Services->Fiche().IdentProfesseurCourant(), vieScolaire ? 0u : c.Ident);
    EXPECT_EQ(r.Services->Fiche().IdentPersonnelCourant(), vieScolaire ? c.Ident : 0u);
    EXPECT_EQ(r.Serveur->Bases().DernieresTablesOmises, c.TablesAPart);

    ASSERT_TRUE(r.Machine().SeDeloguer());
    ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientConnecte>());
    EXPECT_TRUE(QFile::exists(TRouteConnexionEssai::FichierCache(uint8_t(c.Mode))));
    EXPECT_FALSE(QFile::exists(TRouteConnexionEssai::FichierCache(0)));
  }
}

// A person is known only in its own mode, and only with its own password.
TEST(ServicesConnexionClientBoutEnBout, PersonneHorsDeSonMode)
{
  struct TCas {
    const char* Nom;
    TypeModeDeLogin Mode;
    const char* MotDePasse;
  };
  const TCas cas[] = {
      {"teacher in the school-life mode", TypeModeDeLogin::ML_VieScolaire, "prof1"},
      {"wrong password", TypeModeDeLogin::ML_ModeEnseignant, "prof2"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TRouteConnexionEssai r;
    r.Serveur->Utilisateurs().AjouterPersonne(1, QStringLiteral("durand"), QStringLiteral("prof1"), 42);
    ASSERT_TRUE(r.Connecter());
    r.IdentifierEn(c.Mode, QStringLiteral("durand"), QString::fromUtf8(c.MotDePasse));
    ASSERT_TRUE(r.Avancer([&] { return !r.Messages.isEmpty(); }));
    EXPECT_TRUE(r.MessageContient("Votre identifiant ou votre mot de passe est incorrect")) << r.Trace();
    EXPECT_FALSE(listenetbases::EstNetBaseAssignee(0));
  }
}

// A previous year's base chosen at login: read in consultation, under its identifier, without the server's services;
// its sealed copy serves the next login, for which the server sends nothing.
TEST(ServicesConnexionClientBoutEnBout, BaseDUneAnneePrecedente)
{
  TRouteConnexionEssai r;
  r.Serveur->Bases().AjouterBaseAnneePrecedente(
      QStringLiteral("B2024"),
      {QStringLiteral("Ecole 2024"), QStringLiteral("2024-2025"), QStringLiteral("m1"),
       essai::BaseRoute(r.Dossier(QStringLiteral("ancienne.kol")), {QStringLiteral("Ancien")})});
  ASSERT_TRUE(r.Connecter());
  for (int fois = 0; fois < 2; ++fois) {
    SCOPED_TRACE(fois);
    r.IdentifierEn(TypeModeDeLogin::ML_ModeAdministratif, QStringLiteral("dupont"), QStringLiteral("s3cret"),
                   QStringLiteral("B2024"));
    ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientBaseChargee>()) << r.Trace();
    EXPECT_EQ(r.NomsLus(), QStringList{QStringLiteral("Ancien")});
    auto* base = dynamic_cast<TKolNetBaseClient*>(r.BaseChargee());
    ASSERT_TRUE(base);
    EXPECT_EQ(base->GenreBase, TypeGenreBaseDemandee::GBD_BaseAnneePrecedente);
    EXPECT_EQ(base->NomAffichage(), QStringLiteral("B2024"));
    EXPECT_FALSE(base->ProxiesClients());
    ASSERT_TRUE(base->ProxiesLocaux());
    for (const TGUID& service : ServicesServeurKolvane()) EXPECT_FALSE(base->ProxiesLocaux()->ProxyRecense(service));
    EXPECT_EQ(StatutAccorde(r), TypeStatutConnection::AutoriseConsult);
    EXPECT_TRUE(QFile::exists(platform::RepertoireCache() + QStringLiteral("/KOLVANE-21-0/B2024.cbap")));
    ASSERT_TRUE(r.Machine().SeDeloguer());
    ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientConnecte>());
  }
  EXPECT_EQ(r.Serveur->Bases().MarquesRecues, (std::vector<QString>{QString(), QStringLiteral("m1")}));
}

// A copy in the net-base cache that fails, on disk or rebuilt with what the server sent, is deleted and the whole
// base is downloaded and read.
TEST(ServicesConnexionClientBoutEnBout, CopieDuCacheEnEchec)
{
  struct TCas {
    const char* Nom;
    std::function<void(TRouteConnexionEssai&)> Abimer;
  };
  const TCas cas[] = {
      {"copy spoilt on disk",
       [](TRouteConnexionEssai&) {
         QFile f(TRouteConnexionEssai::FichierCache());
         ASSERT_TRUE(f.open(QIODevice::ReadWrite));
         QByteArray o = f.readAll();
         o[o.size() - 3] = char(o[o.size() - 3] ^ 0x33);
         f.seek(0);
         f.write(o);
       }},
      {"changed blocks spoilt by the server",
       [](TRouteConnexionEssai& r) { r.Serveur->Script.Ajouter({serveur::TypeMalfacon::EmpreinteCorrompue}); }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TRouteConnexionEssai r;
    ASSERT_TRUE(r.Charger()) << r.Trace();
    ASSERT_TRUE(r.Machine().SeDeloguer());
    ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientConnecte>());
    ASSERT_TRUE(QFile::exists(TRouteConnexionEssai::FichierCache()));
    c.Abimer(r);
    r.Identifier(QStringLiteral("s3cret"));
    ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientBaseChargee>()) << r.Trace();
    EXPECT_FALSE(r.Serveur->Bases().DernierFluxMinimal);
    EXPECT_TRUE(r.Serveur->Bases().DernieresEmpreintes.isEmpty());
    EXPECT_EQ(r.NomsLus(), TRouteConnexionEssai::NomsPublies());
  }
}

// Exclusive use taken and left by this client, then by another one: meanwhile this one watches no inactivity, the
// other is in consultation; when the other leaves with its changes saved, this one loads the base again.
TEST(ServicesConnexionClientBoutEnBout, UsageExclusif)
{
  TControleurActiviteUtilisateurClient::DefinirLectureParametres([] {
    return TControleurActiviteUtilisateurClient::TypeDeconnexionAutomatique{true, 60};
  });
  const auto retirer = qScopeGuard([] { TControleurActiviteUtilisateurClient::DefinirLectureParametres({}); });
  TRouteConnexionEssai r;
  ASSERT_TRUE(r.Charger()) << r.Trace();
  TAutreClientRoute autre(*r.Serveur);
  ASSERT_TRUE(autre.Loguer());
  TFicheNetClient& fiche = r.Services->Fiche();
  const int32_t ident = fiche.ClientDonnees()->IdentConnexion();

  ASSERT_TRUE(fiche.ChangerModeExclusif(false, 1, true)) << r.Trace();
  EXPECT_EQ(r.Serveur->DetenteurModeExclusif(), ident);
  EXPECT_TRUE(essai::Attendre([&] { return autre.Client.VerrouModeExclusifActif(); }));
  EXPECT_TRUE(r.Avancer([&] { return !r.Services->ControleurActivite().EstActif(); }));
  ASSERT_TRUE(fiche.QuitterModeExclusif(1));
  EXPECT_EQ(r.Serveur->DetenteurModeExclusif(), 0);
  EXPECT_TRUE(r.Avancer([&] { return r.Services->ControleurActivite().EstActif(); }));
  EXPECT_TRUE(r.En<TEtatKolvaneClientBaseChargee>());

  r.Messages.clear();
  autre.Client.DemanderModeExclusif(1);
  ASSERT_TRUE(r.Avancer([&] { return r.Serveur->DetenteurModeExclusif() == autre.Client.IdentConnexion(); }));
  ASSERT_TRUE(r.Avancer([&] { return r.MessageContient("Vous êtes temporairement mis en mode consultation"); }))
      << r.Trace();
  ASSERT_FALSE(r.Serveur->Bases().DernierFluxMinimal);
  EXPECT_TRUE(autre.Client.LibererModeExclusif(1, 1, true));
  // Loaded again, from the copy the closing left in the net-base cache.
  ASSERT_TRUE(r.Avancer([&] { return r.En<TEtatKolvaneClientBaseChargee>() && r.Serveur->Bases().DernierFluxMinimal; }))
      << r.Trace();
  EXPECT_EQ(r.NomsLus(), TRouteConnexionEssai::NomsPublies());
}

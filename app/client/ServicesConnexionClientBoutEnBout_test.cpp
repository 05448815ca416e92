// The connection road end to end against the stand-in server on 127.0.0.1, beyond the administrative login: the
// teacher and school-life modes.
#include "app/client/ControleurActiviteUtilisateur.h"
#include "app/client/InstanciateurBaseClient.h"
#include "app/client/KolNetBaseClient.h"
#include "app/testing/RouteConnexionEssai.h"
#include "core/serial/ProxyServiceInvocable.h"
#include "net/base/UtilisateurConnecte.h"
#include "net/platform/Type_LoginCrypte.h"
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

} // namespace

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

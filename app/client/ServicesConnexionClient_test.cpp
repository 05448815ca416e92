// The connection road end to end against the stand-in server on 127.0.0.1: the services registered as the program
// registers them, the state machine stepped from the idle calls of the event loop, from the connection to a loaded
// base and back.
#include "app/client/ServicesConnexionClient.h"
#include "app/client/ControleurActiviteUtilisateur.h"
#include "app/testing/RouteConnexionEssai.h"
#include "platform/paths/Chemins.h"
#include <QFileInfo>
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace kol;
using essai::TRouteConnexionEssai;

TEST(ServicesConnexionClient, DuDemarrageALaBaseChargee)
{
  TRouteConnexionEssai r;
  ASSERT_TRUE(r.Connecter());
  r.Identifier(QStringLiteral("s3cret"));
  ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientBaseChargee>()) << r.Messages.join(u'\n').toStdString();
  EXPECT_EQ(r.NomsLus(), (QStringList{QStringLiteral("Dupré"), QStringLiteral("Léa")}));
}

// Logging out closes the base and goes back to "connecté", from where the next login loads it again.
TEST(ServicesConnexionClient, DeconnexionRetourAConnecte)
{
  TRouteConnexionEssai r;
  ASSERT_TRUE(r.Charger()) << r.Messages.join(u'\n').toStdString();
  ASSERT_TRUE(r.Machine().SeDeloguer());
  ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientConnecte>());
  EXPECT_FALSE(listenetbases::EstNetBaseAssignee(0));
  // the server hears of the unloaded base without the client waiting for it
  EXPECT_TRUE(r.Avancer([&] { return r.Serveur->DechargementsSignales().size() == 1; }))
      << r.Serveur->DechargementsSignales().size();
  r.Identifier(QStringLiteral("s3cret"));
  ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientBaseChargee>());
  EXPECT_EQ(r.NomsLus(), (QStringList{QStringLiteral("Dupré"), QStringLiteral("Léa")}));
}

// The base kept at logout serves the next start: the server then sends only what changed.
TEST(ServicesConnexionClient, SecondDemarrageDepuisLeCache)
{
  TRouteConnexionEssai r;
  ASSERT_TRUE(r.Charger()) << r.Messages.join(u'\n').toStdString();
  EXPECT_FALSE(r.Serveur->Bases().DernierFluxMinimal);
  ASSERT_TRUE(r.Machine().SeDeloguer());
  ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientConnecte>());
  EXPECT_TRUE(QFileInfo::exists(platform::RepertoireCache() + QStringLiteral("/KOLVANE-21-0/Ecole_00.cnb")));
  r.Arreter();
  r.CreerServices();
  ASSERT_TRUE(r.Charger()) << r.Messages.join(u'\n').toStdString();
  EXPECT_TRUE(r.Serveur->Bases().DernierFluxMinimal);
  EXPECT_EQ(r.NomsLus(), (QStringList{QStringLiteral("Dupré"), QStringLiteral("Léa")}));
}

// A wrong password shows why; the reply sealed under another password closes the channel, so the client goes back to
// the server choice, from where it connects and logs in again.
TEST(ServicesConnexionClient, IdentificationRefusee)
{
  TRouteConnexionEssai r;
  ASSERT_TRUE(r.Connecter());
  r.Identifier(QStringLiteral("faux"));
  ASSERT_TRUE(r.Avancer([&] {
    return !r.Messages.isEmpty() &&
           (r.En<TEtatKolvaneClientDeconnecte>() || r.En<TEtatKolvaneClientEnRechercheDeServeurs>());
  }));
  EXPECT_TRUE(r.MessageContient("Votre identifiant ou votre mot de passe est incorrect"));
  EXPECT_FALSE(listenetbases::EstNetBaseAssignee(0));
  ASSERT_TRUE(r.Machine().SeConnecter());
  ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientConnecte>());
  r.Identifier(QStringLiteral("s3cret"));
  EXPECT_TRUE(r.AvancerJusquA<TEtatKolvaneClientBaseChargee>()) << r.Messages.join(u'\n').toStdString();
}

// Disconnected by the server: the base closes, the cause is shown and the search for servers starts again.
TEST(ServicesConnexionClient, DeconnexionDecideeParLeServeur)
{
  TRouteConnexionEssai r;
  ASSERT_TRUE(r.Charger());
  r.Serveur->Deconnecter(r.Services->Fiche().ClientDonnees()->IdentConnexion(),
                         TypeModeDeconnexionApplicatif::MDA_DeconnexionParAdministrateur);
  ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientEnRechercheDeServeurs>());
  EXPECT_TRUE(r.MessageContient("Votre connexion a été interrompue par l'administrateur système"));
  EXPECT_FALSE(listenetbases::EstNetBaseAssignee(0));
}

// The delay of the base's automatic disconnection passes without input: the user is logged out, told why.
TEST(ServicesConnexionClient, DeconnexionPourInactivite)
{
  TControleurActiviteUtilisateurClient::DefinirLectureParametres([] {
    return TControleurActiviteUtilisateurClient::TypeDeconnexionAutomatique{true, 60};
  });
  const auto retirer = qScopeGuard([] { TControleurActiviteUtilisateurClient::DefinirLectureParametres({}); });
  TRouteConnexionEssai r;
  ASSERT_TRUE(r.Charger());
  ASSERT_TRUE(r.Services->ControleurActivite().EstActif());
  r.Messages.clear();
  // The watch's timer runs out.
  r.Services->ControleurActivite().SurTimer();
  ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientConnecte>());
  EXPECT_FALSE(listenetbases::EstNetBaseAssignee(0));
  EXPECT_TRUE(r.MessageContient(qPrintable(ChargerChaineRessource(FicheNetClient_RS_InactiviteTexte))))
      << r.Messages.join(u'\n').toStdString();
}

// The connection road end to end on 127.0.0.1, driven by the server-choice screen and the login dialog through
// their recording views: the screens object registered in place of the headless one asks its questions from the
// event loop, the answers come from the views' scripts.
#include "app/client/EcransConnexionConsole.h"
#include "app/client/EcnIdentification.h"
#include "app/testing/RouteConnexionEssai.h"
#include "app/testing/VuesEnregistreesConnexion.h"
#include "core/object/Extensions.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;

namespace {

// The road with the console screens over recording views, registered in place of the headless ones.
struct TRouteConsoleEssai {
  TRouteConsoleEssai()
  {
    auto client = std::make_unique<essai::TVueEnregistreeEcranClient>();
    auto identification = std::make_unique<essai::TVueEnregistreeIdentification>();
    VueClient = client.get();
    VueIdentification = identification.get();
    TReglagesEcranClient r;
    r.Emplacements.RepertoireProgramme = FDossier.path();
    r.Emplacements.RepertoirePoste = FDossier.path();
    r.EcrireValeurClient = [](const QString&, const QString&) {};
    r.Terminer = [this] { ++Terminaisons; };
    Ecrans = Nouveau<TEcransConnexionConsole>(r, std::move(client), std::move(identification));
    FGarde = IPtr<IInterface>(Ecrans->AsIInterface());
    // Removes the headless screens under both their GUIDs.
    TSingletonDictionnaireExtensions::SupprimerExtension(IEcransConnexion::IID);
    TSingletonDictionnaireExtensions::AjouterExtension({IEcransConnexion::IID, IGestionnaireFichierClient::IID},
                                                       FGarde.get());
  }
  // The server typed in on the first turn, chosen on the next.
  void ChoisirServeur()
  {
    VueClient->Repondre({QStringLiteral("Saisie d'un nouveau serveur"), QStringLiteral("127.0.0.1"),
                         QString::number(Route.Serveur->Port()), QStringLiteral("Serveur d'essai"),
                         QStringLiteral("Serveur d'essai"), QStringLiteral("Se connecter")});
  }
  void Identifier(const QString& aMotDePasse)
  {
    VueIdentification->Repondre(
        {QStringLiteral("Mode administratif"), QStringLiteral("Modification"), QStringLiteral("dupont"), aMotDePasse});
  }
  // Steps the road until the state E.
  template <class E>
  bool AvancerJusquA()
  {
    return Route.Avancer([&] { return Route.En<E>(); });
  }
  bool Demarrer()
  {
    Route.Services->Demarrer();
    return Route.Avancer([&] { return Route.Machine().EtatCourant() != nullptr; });
  }
  // Every text the views recorded.
  QString Enregistre() const
  {
    QStringList tout =
        VueClient->Messages + VueClient->Questions + VueIdentification->Messages + VueIdentification->Questions;
    for (const QStringList& choix : VueClient->Choix + VueIdentification->Choix) tout += choix;
    return tout.join(u'\n');
  }

  essai::TVueEnregistreeEcranClient* VueClient = nullptr;
  essai::TVueEnregistreeIdentification* VueIdentification = nullptr;
  TEcransConnexionConsole* Ecrans = nullptr;
  int Terminaisons = 0;

private:
  QTemporaryDir FDossier;
  // Outlives the road, which removes the screens' registration when it stops.
  IPtr<IInterface> FGarde;

public:
  essai::TRouteConnexionEssai Route;
};

} // namespace

TEST(EcransConnexionConsole, DuChoixDuServeurALaBaseChargee)
{
  TRouteConsoleEssai r;
  r.ChoisirServeur();
  r.Identifier(QStringLiteral("s3cret"));
  ASSERT_TRUE(r.Demarrer());
  ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientBaseChargee>())
      << r.Route.Messages.join(u'\n').toStdString() << r.Enregistre().toStdString();
  EXPECT_EQ(r.Route.NomsLus(), (QStringList{QStringLiteral("Dupré"), QStringLiteral("Léa")}));
  EXPECT_TRUE(r.VueClient->ReponsesEpuisees());
  EXPECT_TRUE(r.VueIdentification->ReponsesEpuisees());
  EXPECT_FALSE(r.Ecrans->EcranClient().Visible());
  EXPECT_FALSE(r.Ecrans->Identification().Visible());
  EXPECT_EQ(r.Route.Services->Informations().GetPortTCP(), QString::number(r.Route.Serveur->Port()));
  // The password was never shown nor kept by the dialog.
  EXPECT_FALSE(r.Enregistre().contains(QStringLiteral("s3cret"), Qt::CaseInsensitive));
  EXPECT_EQ(r.Ecrans->Identification().Affichage().LongueurMotDePasse, 0);
  EXPECT_EQ(r.Terminaisons, 0);
}

// A wrong password is told, the road goes back to the server choice, whose next turn connects again, and the
// dialog's next turn logs in.
TEST(EcransConnexionConsole, IdentificationRefuseePuisAcceptee)
{
  TRouteConsoleEssai r;
  r.ChoisirServeur();
  r.VueClient->Repondre({QStringLiteral("Serveur d'essai"), QStringLiteral("Se connecter")});
  r.Identifier(QStringLiteral("faux"));
  r.Identifier(QStringLiteral("s3cret"));
  ASSERT_TRUE(r.Demarrer());
  ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientBaseChargee>())
      << r.Route.Messages.join(u'\n').toStdString() << r.Enregistre().toStdString();
  EXPECT_TRUE(r.Route.MessageContient("Votre identifiant ou votre mot de passe est incorrect"));
  EXPECT_TRUE(r.VueIdentification->ReponsesEpuisees());
  EXPECT_EQ(r.Route.NomsLus(), (QStringList{QStringLiteral("Dupré"), QStringLiteral("Léa")}));
}

// Giving up at the login cancels it: the machine disconnects and the server choice comes back; giving up there
// ends the program.
TEST(EcransConnexionConsole, AbandonsSuccessifs)
{
  TRouteConsoleEssai r;
  r.ChoisirServeur();
  ASSERT_TRUE(r.Demarrer());
  r.AvancerJusquA<TEtatKolvaneClientConnecte>();
  ASSERT_TRUE(r.Route.Avancer([&] { return r.Terminaisons > 0; }))
      << r.Route.Messages.join(u'\n').toStdString() << r.Enregistre().toStdString();
  EXPECT_EQ(r.VueIdentification->Questions, QStringList{QStringLiteral("Choix du mode d'accès")});
  EXPECT_FALSE(listenetbases::EstNetBaseAssignee(0));
}

// The client's set-up and shutdown through its application object: what is registered, in which order, what is
// removed and in which order, the server taken from the command line and the embedded browser's files.
#include "app/client/InstallationClient.h"
#include "app/application/FenetresMessages.h"
#include "app/client/AutomateClient.h"
#include "app/client/GestionMessageALireClient.h"
#include "app/client/InformationsConnexion.h"
#include "app/client/InterfacesConnexion.h"
#include "app/client/ServicesAffichageClient.h"
#include "app/application/InformationApplicationKV.h"
#include "core/object/ApplicationVarnholt.h"
#include "core/object/Exception.h"
#include "core/object/Extensions.h"
#include "net/base/UtilisateurConnecte.h"
#include "net/client/I_GestionBaseUtilisateurs.h"
#include "net/client/InfosReriRuz.h"
#include "net/platform/ObjRegistre.h"
#include "net/remote/InterlocuteurReseau.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;

namespace {

// The program's application object over an installation that journals each registration and removal.
class TApplicationInstallee {
public:
  explicit TApplicationInstallee(QStringList arguments = {}, QString declaration = {}, bool debogage = false)
  {
    TParametresInstallationClient p;
    p.Connexion.Emplacements.RepertoireProgramme = FDossier.path();
    p.Connexion.Emplacements.RepertoirePoste = FDossier.path();
    p.Connexion.Emplacements.LireValeurClient = [](const QString&) { return QString(); };
    p.Arguments = std::move(arguments);
    p.FichierDeclaration = declaration.isEmpty() ? FDossier.filePath(QStringLiteral("absente.xml")) : declaration;
    p.Debogage = debogage;
    p.Journal = [this](const QString& t) { Journal << t; };
    auto installation = std::make_unique<TInstallationClient>(std::move(p));
    Installation = installation.get();
    EnregistrerInstanceApplication(std::make_unique<TApplicationClient>(std::move(installation)));
    Application = static_cast<TApplicationClient*>(GetInstanceApplication());
  }
  ~TApplicationInstallee() { LibererInstanceApplication(); }
  TApplicationInstallee(const TApplicationInstallee&) = delete;
  TApplicationInstallee& operator=(const TApplicationInstallee&) = delete;

  void Demarrer()
  {
    Application->InitialiserServices();
    Application->InitialiserIHM();
  }

  QStringList Journal;
  TApplicationClient* Application = nullptr;
  TInstallationClient* Installation = nullptr;

private:
  QTemporaryDir FDossier;
};

bool Enregistre(const TGUID& iid)
{
  return bool(TSingletonDictionnaireExtensions::GetExtension(iid));
}

const TGUID InterfacesClient[] = {
    IInformationApplication::IID,
    IInformationApplicationKV::IID,
    IMachineAEtatsKolvaneClient::IID,
    IMachineAEtatsClientBrivel::IID,
    IMachineAEtatsClientVarnholt::IID,
    IGestionBaseUtilisateurs::IID,
    IGestionUtilisateurConnecte::IID,
    IInformationsConnexion::IID,
    IGestionMessageALireClient::IID,
    IGestionReriRuzClient::IID,
    IInfosReriRuz::IID,
    IInstanciateurGestionnaireFichier::IID,
    IGestionSkin::IID,
    IGestionMenuContextuelListe::IID,
    IDefinitionImpression::IID,
    IDefinitionImpressionBri::IID,
    IGestionnaireInterlocuteurs::IID,
};

} // namespace

TEST(InstallationClient, OrdreDeMiseEnPlaceEtDeRetrait)
{
  TApplicationInstallee a;
  a.Demarrer();
  EXPECT_EQ(a.Journal,
            (QStringList{"+IGestionSkin", "+IGestionMenuContextuelListe", "+IDefinitionImpression", "+connexion",
                         "+IInstanciateurGestionnaireFichier", "+IGestionMessageALireClient", "+IGestionReriRuzClient",
                         "+IInstanciateursObjetGraphiqueClient", "+IInfosReriRuz", "démarrer"}));
  for (const TGUID& iid : InterfacesClient) EXPECT_TRUE(Enregistre(iid)) << iid.toString().toStdString();
  EXPECT_FALSE(Enregistre(IAutomateClient::IID));
  EXPECT_EQ(GetExtensionDe<IGestionSkin>()->JeuCouleurs(), 1);
  // Half of the default of 10 remembered bases, stored when none was.
  EXPECT_EQ(LireNombreBasesMemorisees(99), 5);
  EXPECT_TRUE(a.Application->EtatApplication(0));
  EXPECT_FALSE(a.Application->EtatApplication(1));
  EXPECT_FALSE(a.Application->EtatApplication(5));

  a.Journal.clear();
  a.Application->Finaliser();
  EXPECT_EQ(a.Journal, (QStringList{"arrêter", "-IInstanciateursObjetGraphiqueClient", "-IInfosReriRuz",
                                    "-IGestionReriRuzClient", "-connexion", "-IInformationApplication",
                                    "-IInstanciateurGestionnaireFichier", "-IGestionMessageALireClient",
                                    "-IGestionMenuContextuelListe", "-IDefinitionImpression", "-IGestionSkin"}));
  // Removing one GUID of an object registered under several removes the others.
  for (const TGUID& iid : InterfacesClient) EXPECT_FALSE(Enregistre(iid)) << iid.toString().toStdString();
}

// The machine is stepped from the application's idle calls once the user interface is set up.
TEST(InstallationClient, MachineDemarreeEtAppeleeAuRepos)
{
  TApplicationInstallee a;
  a.Demarrer();
  ASSERT_TRUE(a.Application->GestionnaireIdleSupplementaire);
  IPtr<IMachineAEtatsClientVarnholt> machine = GetExtensionDe<IMachineAEtatsClientVarnholt>();
  ASSERT_TRUE(machine);
  bool fini = true;
  a.Application->GestionnaireIdleSupplementaire(nullptr, fini);
  a.Application->Finaliser();
  EXPECT_FALSE(a.Application->GestionnaireIdleSupplementaire);
}

// Exactly two arguments are the server's address and port; any other count leaves the stored ones.
TEST(InstallationClient, AdresseEtPortDeLaLigneDeCommande)
{
  const struct {
    QStringList arguments;
    bool pris;
  } cas[] = {
      {{QStringLiteral("192.0.2.7"), QStringLiteral("49300")}, true},
      {{QStringLiteral("192.0.2.7")}, false},
      {{QStringLiteral("192.0.2.7"), QStringLiteral("49300"), QStringLiteral("x")}, false},
  };
  for (const auto& c : cas) {
    TApplicationInstallee a(c.arguments);
    a.Demarrer();
    IPtr<IInformationsConnexion> infos = GetExtensionDe<IInformationsConnexion>();
    EXPECT_EQ(infos->GetAdresseIP() == QStringLiteral("192.0.2.7"), c.pris) << c.arguments.join(u' ').toStdString();
    EXPECT_EQ(infos->GetPortTCP() == QStringLiteral("49300"), c.pris);
    a.Application->Finaliser();
  }
}

// A declared file missing ends the start-up (shown first) unless the debug option is on; the set-up is undone.
TEST(InstallationClient, FichiersDuNavigateurManquants)
{
  QTemporaryDir dossier;
  QDir(dossier.path()).mkpath(QStringLiteral("Declaration"));
  const QString declaration = dossier.filePath(QStringLiteral("Declaration/main.xml"));
  QFile f(declaration);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<Declaration><Partie Nom=\"Client\"><Fichier Chemin=\"web\\aide.html\" Empreinte=\"00\"/></Partie>"
          "</Declaration>");
  f.close();
  for (bool debogage : {false, true}) {
    ViderFenetresAffichees();
    TApplicationInstallee a({}, declaration, debogage);
    if (debogage) {
      EXPECT_NO_THROW(a.Demarrer());
    } else {
      EXPECT_THROW(a.Demarrer(), Exception);
    }
    ASSERT_EQ(FenetresAffichees().size(), 1u);
    EXPECT_TRUE(FenetresAffichees()[0].Texte.contains(QStringLiteral("- manquant : web/aide.html")));
    EXPECT_TRUE(a.Application->GestionnaireIdleSupplementaire);
    a.Application->Finaliser();
    EXPECT_FALSE(Enregistre(IMachineAEtatsClientVarnholt::IID));
  }
}

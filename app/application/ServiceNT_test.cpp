// The command line, the service switches carried out through the service manager (whose systemctl is a recorder
// here), what the running service tells the manager, and the drives of paths.
#include "app/application/ApplicationClient.h"
#include "app/application/FenetresMessages.h"
#include "app/application/LigneDeCommande.h"
#include "app/application/ServiceNT.h"
#include "core/object/Extensions.h"
#include "core/object/Journaux.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kol::service_nt_test {

const QString Programme = QStringLiteral("/opt/kolvane/kolvane");

TEST(CmdLine, ParametresSwitchsEtValeurs)
{
  TCmdLine::DefinirParametres({Programme, "-Titre", "Vie scolaire", "/Groupe", "--", "-Debug", "x"});
  EXPECT_EQ(TCmdLine::ParamCount(), 3);
  EXPECT_EQ(TCmdLine::ParamStr(0), Programme);
  EXPECT_EQ(TCmdLine::ParamStr(3), QStringLiteral("/Groupe"));
  EXPECT_EQ(TCmdLine::ParamStr(4), QString()); // after "--"
  EXPECT_TRUE(TCmdLine::IemeParametreEst(1, QStringLiteral("Titre")));
  EXPECT_FALSE(TCmdLine::IemeParametreEst(1, QStringLiteral("titre")));
  QString valeur;
  EXPECT_TRUE(TCmdLine::ValeurParam(QStringLiteral("Titre"), valeur));
  EXPECT_EQ(valeur, QStringLiteral("Vie scolaire"));
  EXPECT_TRUE(TCmdLine::ValeurParam(QStringLiteral("Groupe"), valeur)); // last: present, empty
  EXPECT_EQ(valeur, QString());
  EXPECT_FALSE(TCmdLine::ValeurParam(QStringLiteral("Debug"), valeur)); // invisible after "--"
  EXPECT_EQ(TCmdLine::ParamsDbg(), (QStringList{"-Debug", "x"}));

  TCmdLine::DefinirParametres({Programme});
  EXPECT_EQ(TCmdLine::ParamCount(), 0);
  EXPECT_TRUE(TCmdLine::ParamsDbg().isEmpty());
  TCmdLine::DefinirParametres({Programme, "a"});
  EXPECT_EQ(TCmdLine::ParamCount(), 1); // a count of 0 is not kept
}

struct TAppel {
  QString Programme;
  QStringList Arguments;
};

class CommandesService : public ::testing::Test {
protected:
  QTemporaryDir Unites;
  std::vector<TAppel> Appels;
  QString SortieShow = QStringLiteral("LoadState=not-found\nActiveState=inactive\n");
  int CodeEnable = 0;
  TExecuteurCommande Avant;
  QString DossierAvant;

  void SetUp() override
  {
    ViderFenetresAffichees();
    TServiceNTVarnholt::Instance().SetEstLance(false);
    Avant = TServiceControlManager::DefinirExecuteur([this](const QString& p, const QStringList& a, QString& sortie) {
      Appels.push_back({p, a});
      if (a.contains(QStringLiteral("show"))) sortie = SortieShow;
      return a.contains(QStringLiteral("enable")) ? CodeEnable : 0;
    });
    DossierAvant = TServiceControlManager::DefinirDossierUnites(Unites.path());
    TServiceControlManager::DefinirDelaiDesinstallation(0);
  }
  void TearDown() override
  {
    TServiceControlManager::DefinirExecuteur(Avant);
    TServiceControlManager::DefinirDossierUnites(DossierAvant);
    TServiceControlManager::DefinirDelaiDesinstallation(1000);
    TServiceNTVarnholt::Instance().SetEstLance(false);
    TCmdLine::DefinirParametres(QCoreApplication::arguments());
    ViderFenetresAffichees();
  }

  // Runs the service commands of the line; the code (-1 when the line holds none) and what was shown.
  int Lancer(const QStringList& AParametres, QStringList* AAffiche = nullptr)
  {
    TCmdLine::DefinirParametres(QStringList{Programme} + AParametres);
    TApplicationClient application;
    const bool traite = application.ExecuterCommandesService();
    if (AAffiche)
      for (const TFenetreAffichee& f : FenetresAffichees()) *AAffiche << f.Texte;
    return traite ? application.CodeSortie() : -1;
  }

  QString Unite(const QString& AIdentifiant) const
  {
    QFile f(Unites.filePath(AIdentifiant + QStringLiteral(".service")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  QStringList Systemctl() const
  {
    QStringList r;
    for (const TAppel& a : Appels) {
      QStringList args = a.Arguments;
      args.removeAll(QStringLiteral("--user"));
      r << args.join(u' ');
    }
    return r;
  }
};

const QStringList Installation = {
    "-InstallerServiceNT",       "-Identifiant",    "kolvane-vs", "-Titre", "Vie scolaire", "-Descriptif",
    "Client de la vie scolaire", "-NomApplication", "KOLVANE"};

TEST_F(CommandesService, InstallationPuisDesinstallation)
{
  QStringList affiche;
  EXPECT_EQ(Lancer(Installation + QStringList{"10.0.0.1", "4 9\"%$"}, &affiche), 0);
  EXPECT_EQ(affiche,
            QStringList{"Au prochain démarrage de l'ordinateur KOLVANE sera exécuté comme un service Windows."});
  for (const TAppel& a : Appels) EXPECT_EQ(a.Programme, QStringLiteral("systemctl"));
  EXPECT_EQ(Systemctl(), (QStringList{"daemon-reload", "enable -- kolvane-vs.service"}));
  const QString unite = Unite(QStringLiteral("kolvane-vs"));
  EXPECT_TRUE(unite.contains(QStringLiteral("Description=Varnholt - Vie scolaire\n")));
  EXPECT_TRUE(unite.contains(QStringLiteral("X-Descriptif=Client de la vie scolaire\n")));
  EXPECT_TRUE(unite.contains(QStringLiteral("Type=notify\n")));
  // each extra argument quoted on its own, with what the manager would expand escaped
  EXPECT_TRUE(unite.contains(QStringLiteral(" \"10.0.0.1\" \"4 9\\\"%%$$\" -svc\n"))) << unite.toStdString();
  EXPECT_EQ(TServiceNTVarnholt::Instance().ParametresEnTexte(), QStringLiteral(" \"10.0.0.1\" \"4 9\"%$\""));
  {
    TApplicationClient application; // the application reads the same description
    EXPECT_EQ(application.IdentifiantServiceNT(), QStringLiteral("kolvane-vs"));
    EXPECT_EQ(application.TitreServiceNT(), QStringLiteral("Vie scolaire"));
    EXPECT_EQ(application.ParametresServiceNT(), (QStringList{"10.0.0.1", "4 9\"%$"}));
    EXPECT_FALSE(application.EstLanceCommeService());
  }

  QStringList identifiants, titres;
  EXPECT_TRUE(TServiceControlManager::ChercherServicesVarnholt(identifiants, titres, QStringLiteral("scolaire"), {}));
  EXPECT_EQ(identifiants, QStringList{"kolvane-vs"});
  EXPECT_TRUE(TServiceControlManager::IlExisteUnServiceVarnholt({}, QCoreApplication::applicationFilePath()));
  EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceVarnholt({}, QStringLiteral("/autre/programme")));
  EXPECT_FALSE(TServiceControlManager::IlExisteUnServiceVarnholt(QStringLiteral("Notes"), {}));

  Appels.clear();
  affiche.clear();
  ViderFenetresAffichees();
  EXPECT_EQ(Lancer({"-DesinstallerServiceNT", "-Identifiant", "kolvane-vs", "-NomApplication", "KOLVANE"}, &affiche),
            0);
  EXPECT_EQ(
      affiche,
      QStringList{"Au prochain démarrage de l'ordinateur KOLVANE ne sera plus exécuté comme un service Windows."});
  EXPECT_EQ(Systemctl(), (QStringList{"disable -- kolvane-vs.service", "daemon-reload"}));
  EXPECT_TRUE(Unite(QStringLiteral("kolvane-vs")).isEmpty());
}

TEST_F(CommandesService, LignesRefuseesEnClair)
{
  const struct {
    QStringList ligne;
    const char* message;
  } cas[] = {
      {{"-InstallerServiceNT", "-Identifiant", "x", "-Descriptif", "d", "-NomApplication", "A"},
       "Paramètre \"Titre\" manquant"},
      {{"-DesinstallerServiceNT", "-Identifiant", "x"}, "Paramètre \"NomApplication\" manquant"},
      {{"-DesinstallerServicesNTVarnholt"}, "Paramètre \"Critere\" manquant"},
      {Installation + QStringList{"-Inconnu"}, "Option inconnue : -Inconnu"},
      {{"-InstallerServiceNT", "-Identifiant"}, "Valeur attendue après l'option -Identifiant"},
      {{"-InstallerServiceNT", "-Identifiant", "-Titre", "t"}, "Valeur attendue après l'option -Identifiant"},
      {{"-DesinstallerServiceNT", "-Identifiant", "../../etc/x", "-NomApplication", "A"},
       "Identifiant de service incorrect : ../../etc/x"},
      {{"-DesinstallerServiceNT", "-Identifiant", "-x", "-NomApplication", "A"},
       "Valeur attendue après l'option -Identifiant"},
      {{"-InstallerServiceNT", "-Identifiant", "x", "-Titre", "a\nExecStartPre=/bin/sh", "-Descriptif", "d",
        "-NomApplication", "A"},
       "Valeur incorrecte pour le paramètre \"Titre\""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.message);
    QStringList affiche;
    ViderFenetresAffichees();
    EXPECT_EQ(Lancer(c.ligne, &affiche), 1);
    EXPECT_EQ(affiche, QStringList{QString::fromUtf8(c.message)});
    EXPECT_TRUE(Appels.empty());
    EXPECT_TRUE(QDir(Unites.path()).isEmpty());
  }
  // the uninstall switch does not need the title
  EXPECT_EQ(Lancer({"-DesinstallerServiceNT", "-Identifiant", "absent", "-NomApplication", "A"}), 1);
  // without a service switch the run goes on
  EXPECT_EQ(Lancer({"-Inconnu", "10.0.0.1", "49200"}), -1);
}

TEST_F(CommandesService, EchecsEtSilences)
{
  QStringList affiche;
  // as the service itself, nothing is installed
  TServiceNTVarnholt::Instance().SetEstLance(true);
  TCmdLine::DefinirParametres(QStringList{Programme} + Installation);
  {
    TApplicationClient application;
    EXPECT_TRUE(application.ExecuterCommandesService());
    EXPECT_EQ(application.CodeSortie(), 1);
  }
  EXPECT_EQ(FenetresAffichees().back().Texte, QStringLiteral("Veuillez renouveler l'opération plus tard."));
  EXPECT_TRUE(Appels.empty());
  TServiceNTVarnholt::Instance().SetEstLance(false);

  // the manager refuses: failure said, and in the exit code
  CodeEnable = 1;
  ViderFenetresAffichees();
  EXPECT_EQ(Lancer(Installation, &affiche), 1);
  EXPECT_EQ(affiche, QStringList{"Veuillez renouveler l'opération plus tard."});
  CodeEnable = 0;

  // an installer silences the result
  affiche.clear();
  ViderFenetresAffichees();
  EXPECT_EQ(Lancer(Installation + QStringList{"-INSTALL"}, &affiche), 0);
  EXPECT_TRUE(affiche.isEmpty());

  // uninstalling by a criterion: a message per service found, none when none is
  EXPECT_EQ(Lancer({"-DesinstallerServicesNTVarnholt", "-Critere", "Notes"}, &affiche), 0);
  EXPECT_TRUE(affiche.isEmpty());
  const struct {
    const char* sortie;
    const char* message;
  } etats[] = {
      {"LoadState=not-found\nActiveState=inactive\n",
       "Le service Varnholt - Vie scolaire a été supprimé, il n'est plus enregistré comme service Windows ..."},
      {"LoadState=not-found\nActiveState=active\n", "Le service Varnholt - Vie scolaire est lancé ..."},
      {"LoadState=loaded\nActiveState=deactivating\n", "Le service Varnholt - Vie scolaire est en cours d'arrêt ..."},
  };
  for (const auto& e : etats) {
    SCOPED_TRACE(e.sortie);
    Lancer(Installation + QStringList{"-install"});
    SortieShow = QString::fromUtf8(e.sortie);
    affiche.clear();
    ViderFenetresAffichees();
    EXPECT_EQ(Lancer({"-DesinstallerServicesNTVarnholt", "-Critere", "scolaire"}, &affiche), 0);
    EXPECT_EQ(affiche, QStringList{QString::fromUtf8(e.message)});
    EXPECT_TRUE(QDir(Unites.path()).isEmpty());
  }
}

TEST_F(CommandesService, UneCommandeDeServiceNeMetRienEnPlace)
{
  TCmdLine::DefinirParametres(QStringList{Programme} + Installation);
  TApplicationClient application;
  application.Executer();
  EXPECT_EQ(application.ProfondeurInitialisation(), 0);
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IJournauxEvenements::IID));
  EXPECT_EQ(application.NombreFiches(), 0);
  EXPECT_FALSE(Unite(QStringLiteral("kolvane-vs")).isEmpty());
}

TEST(ServiceNT, IdentifiantsEtArguments)
{
  const struct {
    const char* identifiant;
    bool valide;
  } cas[] = {{"kolvane-vs", true}, {"kolvane@1", true}, {"a.b_c:d", true}, {"", false},  {"-x", false},
             {".cache", false},    {"a/b", false},      {"a b", false},    {"é", false}, {"a;b", false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.identifiant);
    EXPECT_EQ(TServiceControlManager::IdentifiantValide(QString::fromUtf8(c.identifiant)), c.valide);
  }
  EXPECT_EQ(TServiceControlManager::ArgumentUnite(QStringLiteral("a\\b\"c%d$e")),
            QStringLiteral("\"a\\\\b\\\"c%%d$$e\""));
}

// A datagram socket standing for the service manager.
class TGestionnaireEssai {
public:
  explicit TGestionnaireEssai(const QString& AChemin)
  {
    Socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray c = QFile::encodeName(AChemin);
    std::memcpy(a.sun_path, c.constData(), size_t(c.size()));
    ::bind(Socket, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    qputenv("NOTIFY_SOCKET", c);
  }
  ~TGestionnaireEssai()
  {
    ::close(Socket);
    qunsetenv("NOTIFY_SOCKET");
  }
  QStringList Recus()
  {
    QStringList r;
    char tampon[256];
    ssize_t n;
    while ((n = ::recv(Socket, tampon, sizeof(tampon), 0)) > 0) r << QString::fromUtf8(tampon, n);
    return r;
  }
  int Socket;
};

TEST(ServiceNT, LeServiceParleAuGestionnaireEtSArreteSurSigterm)
{
  QTemporaryDir dossier;
  {
    qunsetenv("NOTIFY_SOCKET");
    EXPECT_FALSE(TServiceNTVarnholt::Notifier(QStringLiteral("READY=1")));
  }
  TGestionnaireEssai gestionnaire(dossier.filePath(QStringLiteral("notify")));
  LibererInstanceApplication();
  EnregistrerInstanceApplication(std::make_unique<TApplicationClient>());
  TServiceNTVarnholt service;
  service.SetEstLance(true);
  service.Demarrer();
  EXPECT_EQ(gestionnaire.Recus(), QStringList{"READY=1"});
  EXPECT_FALSE(GetInstanceApplication()->Termine());

  ::raise(SIGTERM);
  for (int i = 0; i < 100 && !GetInstanceApplication()->Termine(); ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(GetInstanceApplication()->Termine());
  EXPECT_TRUE(service.ArretEnCours());
  EXPECT_EQ(gestionnaire.Recus(), QStringList{"STOPPING=1"});
  service.Arreter(); // a stop under way is not told twice
  EXPECT_TRUE(gestionnaire.Recus().isEmpty());
  service.ArreterThreadService();
  LibererInstanceApplication();

  // a program that ends on its own tells it once
  TServiceNTVarnholt autre;
  autre.Arreter();
  autre.Arreter();
  EXPECT_EQ(gestionnaire.Recus(), QStringList{"STOPPING=1"});
}

TEST(ServiceNT, Partitions)
{
  EXPECT_EQ(TVHPartition::GetVolumeInformation(QString()), 0u);
  EXPECT_FALSE(TVHPartition::EstDisqueDistant(QString()));
  QTemporaryDir local;
  EXPECT_FALSE(TVHPartition::EstDisqueDistant(local.path()));
  EXPECT_NE(TVHPartition::GetVolumeInformation(local.path()), 0u);
  EXPECT_EQ(TVHPartition::GetVolumeInformation(local.path()), TVHPartition::GetVolumeInformation(local.path()));
}

} // namespace kol::service_nt_test

// The server-choice screen through its recording view: the port rule, the screen's creation by kind and by where the
// program runs, the lists, the typed servers and their refusals, the outside servers, "Se connecter", shortcuts, the
// UDP port, and the console's turn.
#include "app/client/EcnClient.h"
#include "app/client/InformationsConnexion.h"
#include "app/client/InterfacesConnexion.h"
#include "app/testing/VuesEnregistreesConnexion.h"
#include "core/object/Extensions.h"
#include "core/object/Sources.h"
#include "core/values/InformationApplication.h"
#include "net/client/VhClient.h"
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace kol;

namespace {

// The application information of a program of that kind.
class TInformationComposantEssai {
public:
  explicit TInformationComposantEssai(const QString& aComposant)
  {
    struct TInfo : TInformationApplication {
      explicit TInfo(const QString& c) : TInformationApplication(QStringLiteral("KOLVANE"), TypeVersion::Creer({21}))
      {
        FNomProduit = QStringLiteral("KOLVANE");
        FNomApplication = QStringLiteral("KOLVANE");
        FComposant = c;
      }
    };
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInformationApplication::IID, NouvelleInterface<IInformationApplication, TInfo>(aComposant).get());
  }
  ~TInformationComposantEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID); }
  TInformationComposantEssai(const TInformationComposantEssai&) = delete;
  TInformationComposantEssai& operator=(const TInformationComposantEssai&) = delete;
};

// The data module as the screen sees it: the link, the suspension, the saving of the parameters.
class TGestionLienEcranEssai : public TObjetInterfacable, public virtual IGestionClient {
  KOL_CLASSE(TGestionLienEcranEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionClient)
public:
  TGestionLienEcranEssai() : TObjetInterfacable(true) {}
  TVhClientDonnees* ClientDonnees() override { return &Lien; }
  TDateTime FinSuspension() override { return Suspension; }
  uint8_t GetModeAcces() override { return 0; }
  void SetModeAcces(uint8_t) override {}
  void SauverParametresConnexion() override { ++Sauvegardes; }
  void AfficherErreurEnAttente() override {}

  TVhClientDonnees Lien;
  TDateTime Suspension;
  int Sauvegardes = 0;
};

// The screen of a client on a local drive, over a recording view, with the data module and the connection
// information registered.
struct TEcranClientEssai {
  explicit TEcranClientEssai(bool aSurDisqueServeur = false, const QString& aConnexionExterieure = {})
  {
    ParametresPoste = false;
    ParametresPosteStockes = 0;
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionClient::IID, Gestion->AsIInterface());
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationsConnexion::IID, Informations->AsIInterface());
    TReglagesEcranClient r;
    r.Emplacements.RepertoireProgramme = Dossier.filePath(QStringLiteral("programme"));
    r.Emplacements.RepertoirePoste = Dossier.filePath(QStringLiteral("poste"));
    r.Emplacements.SurDisqueServeur = aSurDisqueServeur;
    r.Emplacements.Programme = Dossier.filePath(QStringLiteral("programme/kolvane"));
    r.Emplacements.LireValeurClient = [aConnexionExterieure](const QString& nom) {
      return nom == QStringLiteral("Connexion Extérieure") ? aConnexionExterieure : QString();
    };
    r.EcrireValeurClient = [this](const QString& nom, const QString& valeur) { Registre[nom] = valeur; };
    r.Terminer = [this] { ++Terminaisons; };
    QDir().mkpath(r.Emplacements.RepertoireProgramme);
    Reglages = r;
  }
  ~TEcranClientEssai()
  {
    Ecran.reset();
    LibererServeursIP();
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationsConnexion::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionClient::IID);
  }
  TEcranClientEssai(const TEcranClientEssai&) = delete;
  TEcranClientEssai& operator=(const TEcranClientEssai&) = delete;

  TEcranClient& Creer()
  {
    Ecran = std::make_unique<TEcranClient>(Vue, Reglages);
    Ecran->Afficher();
    return *Ecran;
  }
  // A server that answered the presence broadcast.
  void AjouterPresent(const char* aAdresse, const char* aHote, const char* aFichier, bool aVisible = true)
  {
    TypeServeurIP s;
    s.Adresse = AdresseDistantIPv4(QHostAddress(QString::fromUtf8(aAdresse)), 55000);
    s.IdentConnexion = int32_t(++FIdent);
    s.PortTCPEcoute = 49300;
    s.Host = QString::fromUtf8(aHote);
    s.Fichier = QString::fromUtf8(aFichier);
    s.VersionBase = TypeNetVersion::DepuisVersion(TypeVersion::Creer({21, 0, 0, 15}));
    s.Visible = aVisible;
    Gestion->Lien.Udp()->Serveurs().Creer(s);
  }

  QTemporaryDir Dossier;
  TGestionLienEcranEssai* Gestion = Nouveau<TGestionLienEcranEssai>();
  IPtr<IInterface> GardeGestion{Gestion->AsIInterface()};
  TInformationsConnexion* Informations = Nouveau<TInformationsConnexion>();
  IPtr<IInterface> GardeInformations{Informations->AsIInterface()};
  TReglagesEcranClient Reglages;
  essai::TVueEnregistreeEcranClient Vue;
  std::unique_ptr<TEcranClient> Ecran;
  std::map<QString, QString> Registre;
  int Terminaisons = 0;

private:
  uint32_t FIdent = 0;
};

QString Dernier(const QStringList& aMessages)
{
  return aMessages.isEmpty() ? QString() : aMessages.last().section(u'|', 1);
}

} // namespace

TEST(EcnClient, RegleDesPorts)
{
  const struct {
    const char* texte;
    TypeProtocolePort protocole;
    bool accepte;
    const char* message;
  } cas[] = {
      {"49152", TypeProtocolePort::Tcp, true, ""},
      {"65535", TypeProtocolePort::Udp, true, ""},
      {"49151", TypeProtocolePort::Tcp, true,
       "49151 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec "
       "d'autres applications."},
      {"1", TypeProtocolePort::Udp, true, "1 est un numéro de port TCP réservé."},
      {"65536", TypeProtocolePort::Tcp, false, "65536 n'est pas un numéro de port valide."},
      {"0", TypeProtocolePort::Tcp, false, "0 n'est pas un numéro de port valide."},
      {"-80", TypeProtocolePort::Tcp, false, "-80 n'est pas un numéro de port valide."},
      // Too long for any integer: still a number, refused rather than looked up as a service.
      {"99999999999999999999", TypeProtocolePort::Tcp, false, "99999999999999999999 n'est pas un numéro"},
      {"http", TypeProtocolePort::Tcp, true, ""},
      {"service-inconnu", TypeProtocolePort::Udp, true,
       "Impossible de trouver le service service-inconnu. Vérifier l'orthographe ou définir le service."},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    const TypeVerificationPort v = VerifierPort(QString::fromUtf8(c.texte), c.protocole);
    EXPECT_EQ(v.Accepte, c.accepte);
    EXPECT_EQ(v.Message.left(int(QString::fromUtf8(c.message).size())), QString::fromUtf8(c.message))
        << v.Message.toStdString();
    EXPECT_EQ(v.Message.isEmpty(), *c.message == 0) << v.Message.toStdString();
  }
}

TEST(EcnClient, DossierAbrege)
{
  EXPECT_EQ(DossierAbrege(QStringLiteral("/opt/kolvane")), QStringLiteral("/opt/kolvane"));
  EXPECT_EQ(DossierAbrege(QStringLiteral("/srv/partages/etablissement/logiciels/kolvane/client")),
            QStringLiteral("/srv/ .../client"));
  EXPECT_EQ(DossierAbrege(QStringLiteral("C:\\Program Files\\Varnholt\\KOLVANE 2011\\Client réseau\\Programme\\")),
            QStringLiteral("C:\\ ...\\Programme"));
}

// The kind of the program names the screen and hides the tabs of the web kind.
TEST(EcnClient, TitreSelonLeGenre)
{
  const struct {
    const char* composant;
    const char* titre;
    bool onglets;
  } cas[] = {
      {"CLIENT", "KOLVANE client", true}, {"VODURADE", "KOLVANE.net", false}, {"RELAIS", "KOLVANE relais", true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.composant);
    TInformationComposantEssai info(QString::fromUtf8(c.composant));
    TEcranClientEssai e;
    e.Creer();
    EXPECT_EQ(e.Vue.Affichage.Titre, QString::fromUtf8(c.titre));
    EXPECT_EQ(e.Vue.Affichage.OngletsVisibles, c.onglets);
    EXPECT_EQ(e.Vue.Affichage.TitreListeUdp, QStringLiteral("  Serveurs du réseau accessibles au numéro de port UDP"));
  }
}

// On a local drive the workstation's parameters are used and the stored tab is chosen again; run from the server's
// disk the choice stored in the workstation's own "Client.cfg" decides, and a file that does not read goes.
TEST(EcnClient, ParametresSelonLEmplacement)
{
  {
    TEcranClientEssai e(false, QStringLiteral("1"));
    e.Creer();
    EXPECT_TRUE(ParametresPoste);
    EXPECT_TRUE(ClientCfgAbsent);
    EXPECT_EQ(e.Vue.Affichage.Onglet, 1);
    EXPECT_FALSE(e.Vue.Affichage.ModifierParametresVisible);
    EXPECT_TRUE(e.Vue.Affichage.PanneauPortUdpActif);
    e.Ecran->ChangerOnglet(0);
    EXPECT_EQ(e.Registre[QStringLiteral("Connexion Extérieure")], QStringLiteral("0"));
  }
  {
    TEcranClientEssai e(true);
    QFile(e.Dossier.filePath(QStringLiteral("programme/Client.cfg"))).open(QIODevice::WriteOnly);
    e.Creer();
    EXPECT_FALSE(ParametresPoste);
    EXPECT_FALSE(ClientCfgAbsent);
    EXPECT_TRUE(e.Vue.Affichage.ModifierParametresVisible);
    // Neither the workstation's parameters nor a missing file: nothing to edit.
    EXPECT_FALSE(e.Vue.Affichage.PanneauPortUdpActif);
    EXPECT_FALSE(e.Vue.Affichage.ListeSaisieModifiable);
    EXPECT_FALSE(e.Vue.Affichage.HorsEtablissementModifiable);
    EXPECT_TRUE(e.Vue.Affichage.CommentaireHorsEtablissement.startsWith(QStringLiteral("Serveurs de l'établissement")));
    // The workstation's folder is made for later.
    EXPECT_TRUE(QFileInfo(e.Dossier.filePath(QStringLiteral("poste"))).isDir());
  }
  for (const bool lisible : {true, false}) {
    SCOPED_TRACE(lisible);
    TEcranClientEssai e(true);
    QDir().mkpath(e.Dossier.filePath(QStringLiteral("poste")));
    QByteArray octets(67, '\0');
    octets[0] = char(lisible ? 0xFE : 0x01);
    octets[1] = char(0xFF);
    octets[66] = 1;
    QFile f(e.Dossier.filePath(QStringLiteral("poste/Client.cfg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
    f.close();
    e.Creer();
    EXPECT_EQ(ParametresPoste, lisible);
    EXPECT_EQ(f.exists(), lisible);
  }
}

// The typed servers: created with their checks, a duplicate of address and port refused, deleted after confirmation.
TEST(EcnClient, ServeursSaisis)
{
  TEcranClientEssai e;
  TEcranClient& ecran = e.Creer();
  ASSERT_TRUE(
      ecran.EnregistrerServeur(-1, QStringLiteral("  10.1.2.3 "), QStringLiteral(" 49 300 "), QStringLiteral("Lycée")));
  ASSERT_EQ(e.Vue.Affichage.LignesSaisies.size(), 1u);
  EXPECT_EQ(e.Vue.Affichage.LignesSaisies[0].Colonnes,
            (QStringList{QStringLiteral("10.1.2.3"), QStringLiteral("49300"), QStringLiteral("Lycée")}));
  EXPECT_TRUE(e.Vue.Messages.isEmpty());

  // A reserved port is kept after its warning; an invalid one is refused.
  EXPECT_TRUE(ecran.EnregistrerServeur(-1, QStringLiteral("serveur.lycee.fr"), QStringLiteral("8080"), {}));
  EXPECT_TRUE(Dernier(e.Vue.Messages).startsWith(QStringLiteral("8080 est un numéro de port TCP réservé")));
  EXPECT_FALSE(ecran.EnregistrerServeur(-1, QStringLiteral("autre"), QStringLiteral("70000"), {}));
  EXPECT_EQ(Dernier(e.Vue.Messages), QStringLiteral("70000 n'est pas un numéro de port valide."));
  ASSERT_EQ(e.Vue.Affichage.LignesSaisies.size(), 2u);

  const QString doublon = QStringLiteral("Cette adresse IP et ce port TCP sont déjà présents dans la liste ! ");
  EXPECT_FALSE(ecran.EnregistrerServeur(-1, QStringLiteral("10.1.2.3"), QStringLiteral("49300"), QStringLiteral("x")));
  EXPECT_EQ(Dernier(e.Vue.Messages), doublon);
  // A row modified into another's address and port is refused too; modified in itself it is kept.
  const int32_t ligneLycee = e.Vue.Affichage.LignesSaisies[0].Colonnes[0] == QStringLiteral("10.1.2.3") ? 0 : 1;
  EXPECT_FALSE(ecran.EnregistrerServeur(1 - ligneLycee, QStringLiteral("10.1.2.3"), QStringLiteral("49300"), {}));
  EXPECT_EQ(Dernier(e.Vue.Messages), doublon);
  EXPECT_TRUE(ecran.EnregistrerServeur(ligneLycee, QStringLiteral("10.1.2.3"), QStringLiteral("49300"),
                                       QStringLiteral("Lycée Victor Hugo")));
  EXPECT_EQ(ServeursIP()->NombreArticles(), 2u);

  e.Vue.Repondre({QStringLiteral("n"), QStringLiteral("o")});
  EXPECT_FALSE(ecran.SupprimerServeurs({0, 1}));
  EXPECT_EQ(e.Vue.Affichage.LignesSaisies.size(), 2u);
  EXPECT_TRUE(ecran.SupprimerServeurs({0, 1}));
  EXPECT_TRUE(e.Vue.Affichage.LignesSaisies.empty());
  EXPECT_EQ(e.Vue.Questions.last(), QStringLiteral("Confirmez-vous la suppression de ce serveur de la liste ?"));
}

// Without the workstation's parameters and with a "Client.cfg", the typed list is read-only.
TEST(EcnClient, ListeEnLectureSeule)
{
  TEcranClientEssai e(true);
  QFile(e.Dossier.filePath(QStringLiteral("programme/Client.cfg"))).open(QIODevice::WriteOnly);
  TEcranClient& ecran = e.Creer();
  EXPECT_FALSE(ecran.EnregistrerServeur(-1, QStringLiteral("10.1.2.3"), QStringLiteral("49300"), {}));
  EXPECT_FALSE(ecran.ChangerPortUdp(QStringLiteral("49500")));
  ecran.SaisirHorsEtablissement(0, QStringLiteral("ailleurs"), QStringLiteral("49301"), {});
  EXPECT_EQ(ServeursIP()->NombreArticles(), 0u);
}

// The rows of the presence list, the selection in one list clearing the other, and "Se connecter" from each.
TEST(EcnClient, ListesEtSeConnecter)
{
  TEcranClientEssai e;
  e.AjouterPresent("192.0.2.7", "poste-7", "Lycée Hugo");
  e.AjouterPresent("192.0.2.8", "", "");
  e.AjouterPresent("192.0.2.9", "cache", "Cachée", false);
  TEcranClient& ecran = e.Creer();
  ASSERT_TRUE(ecran.EnregistrerServeur(-1, QStringLiteral("serveur.lycee.fr"), QStringLiteral("49400"), {}));
  // The invisible server is left out.
  ASSERT_EQ(e.Vue.Affichage.LignesUdp.size(), 2u);
  const int32_t decrit = e.Vue.Affichage.LignesUdp[0].Italique ? 1 : 0;
  EXPECT_EQ(
      e.Vue.Affichage.LignesUdp[size_t(decrit)].Colonnes,
      (QStringList{QStringLiteral("poste-7 : 49300"), QStringLiteral("Lycée Hugo"), QStringLiteral("21.0.0.15")}));
  EXPECT_FALSE(e.Vue.Affichage.LignesUdp[size_t(decrit)].Italique);
  EXPECT_EQ(e.Vue.Affichage.LignesUdp[size_t(1 - decrit)].Colonnes,
            (QStringList{QStringLiteral("192.0.2.8"), QStringLiteral("Serveur indéterminé ..."), QString()}));
  EXPECT_TRUE(e.Vue.Affichage.LignesUdp[size_t(1 - decrit)].Italique);

  EXPECT_FALSE(ecran.SeConnecter());
  EXPECT_EQ(Dernier(e.Vue.Messages), QStringLiteral("Aucun serveur sélectionné !"));

  ecran.SelectionnerSaisie(0);
  ecran.SeConnecter();
  EXPECT_EQ(e.Informations->GetAdresseIP(), QStringLiteral("serveur.lycee.fr"));
  EXPECT_EQ(e.Informations->GetPortTCP(), QStringLiteral("49400"));

  ecran.SelectionnerUdp(decrit);
  ecran.SeConnecter();
  EXPECT_EQ(e.Informations->GetAdresseIP(), QStringLiteral("192.0.2.7"));
  EXPECT_EQ(e.Informations->GetPortTCP(), QStringLiteral("49300"));
  EXPECT_EQ(e.Informations->GetVersion().EnChaine(), QStringLiteral("21.0.0.15"));
  // Selecting a presence row cleared the typed selection: the address is the present server's.
  ecran.SelectionnerUdp(-1);
  EXPECT_FALSE(ecran.SeConnecter());

  // Too many failed identifications: nothing is asked before the suspension ends.
  e.Gestion->Suspension = TDateTime(Maintenant().Valeur + 1);
  e.Informations->SetAdresseIP({});
  ecran.SelectionnerSaisie(0);
  EXPECT_FALSE(ecran.SeConnecter());
  EXPECT_EQ(e.Vue.Messages.last(), QStringLiteral("Accès à la base suspendu !|Vous avez dépassé le nombre de mauvaises "
                                                  "identifications autorisées. Votre accès à la base est momentanément "
                                                  "suspendu.\r\nVeuillez patienter avant de vous reconnecter."));
  EXPECT_EQ(e.Vue.Delais.last(), 10000);
  EXPECT_TRUE(e.Informations->GetAdresseIP().isEmpty());
}

// The outside servers: both stored on leaving a field, an empty port filled in, and "Se connecter" of each box.
TEST(EcnClient, ServeursHorsEtablissement)
{
  TEcranClientEssai e;
  TEcranClient& ecran = e.Creer();
  ecran.SaisirHorsEtablissement(1, QStringLiteral(" ent.lycee.fr "), {}, QStringLiteral("Lycée"));
  EXPECT_EQ(e.Vue.Affichage.HorsEtablissement[1].Adresse, QStringLiteral("ent.lycee.fr"));
  EXPECT_EQ(e.Vue.Affichage.HorsEtablissement[1].Port, QStringLiteral("49300"));
  EXPECT_TRUE(e.Vue.Affichage.LignesSaisies.empty());
  EXPECT_EQ(ServeursIP()->NombreArticles(), 2u);
  ecran.SaisirHorsEtablissement(1, QStringLiteral("ent2.lycee.fr"), QStringLiteral("49301"), {});
  EXPECT_EQ(ServeursIP()->NombreArticles(), 2u);
  ecran.SeConnecterHorsEtablissement(1);
  EXPECT_EQ(e.Informations->GetAdresseIP(), QStringLiteral("ent2.lycee.fr"));
  EXPECT_EQ(e.Informations->GetPortTCP(), QStringLiteral("49301"));
}

// The shortcut of a server: created once, then said to exist; the suffix names the application for other kinds.
TEST(EcnClient, Raccourcis)
{
  for (const char* composant : {"CLIENT", "RELAIS"}) {
    SCOPED_TRACE(composant);
    TInformationComposantEssai info(QString::fromUtf8(composant));
    TEcranClientEssai e;
    TEcranClient& ecran = e.Creer();
    EXPECT_EQ(ecran.CreerRaccourci(), Raccourci::NonCree);
    EXPECT_EQ(Dernier(e.Vue.Messages), QStringLiteral("Aucun serveur sélectionné !"));
    ASSERT_TRUE(
        ecran.EnregistrerServeur(-1, QStringLiteral("10.1.2.3"), QStringLiteral("49300"), QStringLiteral("Lycée")));
    ecran.SelectionnerSaisie(0);
    const QString nom =
        QStringLiteral("Connexion au serveur Lycée") +
        (QLatin1String(composant) == QLatin1String("CLIENT") ? QString() : QStringLiteral(" avec le KOLVANE"));
    const QString fichier =
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + u'/' + nom + QStringLiteral(".desktop");
    QFile::remove(fichier);
    EXPECT_EQ(ecran.CreerRaccourci(), Raccourci::Cree);
    EXPECT_EQ(Dernier(e.Vue.Messages), QStringLiteral("Raccourci créé !"));
    ASSERT_TRUE(QFileInfo::exists(fichier)) << fichier.toStdString();
    EXPECT_EQ(ecran.CreerRaccourci(), Raccourci::DejaPresent);
    EXPECT_EQ(Dernier(e.Vue.Messages), QStringLiteral("Le raccourci existe déjà"));
    QFile::remove(fichier);
  }
}

TEST(EcnClient, PortUdp)
{
  TEcranClientEssai e;
  TEcranClient& ecran = e.Creer();
  EXPECT_TRUE(ecran.ChangerPortUdp(QStringLiteral("49501")));
  EXPECT_EQ(e.Gestion->Lien.PortUdpServeur(), QStringLiteral("49501"));
  EXPECT_EQ(e.Vue.Affichage.PortUdp, QStringLiteral("49501"));
  EXPECT_EQ(e.Gestion->Sauvegardes, 1);
  EXPECT_FALSE(ecran.ChangerPortUdp(QStringLiteral("99999")));
  EXPECT_EQ(Dernier(e.Vue.Messages), QStringLiteral("99999 n'est pas un numéro de port valide."));
  EXPECT_EQ(e.Gestion->Lien.PortUdpServeur(), QStringLiteral("49501"));
  ecran.ReinitialiserPortUdp();
  EXPECT_EQ(e.Vue.Affichage.PortUdp, TypeParametresLien::PortUdpDefaut);
  EXPECT_EQ(e.Gestion->Sauvegardes, 2);
}

// The console's turn: every server and command offered in the screen's order; a new server typed in; giving up
// closes the screen, which ends the program.
TEST(EcnClient, TourDeQuestions)
{
  TEcranClientEssai e;
  e.AjouterPresent("192.0.2.7", "poste-7", "Lycée Hugo");
  TEcranClient& ecran = e.Creer();
  e.Vue.Repondre(
      {QStringLiteral("Saisie d'un nouveau serveur"), QStringLiteral("10.1.2.3"), QString(), QStringLiteral("Lycée")});
  ecran.Dialoguer();
  EXPECT_EQ(e.Vue.Choix.at(0),
            (QStringList{QStringLiteral("poste-7 : 49300  Lycée Hugo  21.0.0.15"),
                         QStringLiteral("Connexion à l'extérieur de l'établissement - Premier établissement"),
                         QStringLiteral("Connexion à l'extérieur de l'établissement - Deuxième établissement"),
                         QStringLiteral("Saisie d'un nouveau serveur KOLVANE"),
                         QStringLiteral("Serveurs du réseau accessibles au numéro de port UDP : ") +
                             e.Gestion->Lien.PortUdpServeur(),
                         QStringLiteral("Réinitialiser le port UDP"), QStringLiteral("&Quitter")}));
  ASSERT_EQ(e.Vue.Affichage.LignesSaisies.size(), 1u);
  // The port's default answer is the new row's.
  EXPECT_EQ(e.Vue.Affichage.LignesSaisies[0].Colonnes.at(1), QStringLiteral("49300"));

  // The typed server chosen, then "Se connecter".
  e.Vue.Repondre({QStringLiteral("10.1.2.3"), QStringLiteral("Se connecter")});
  ecran.Dialoguer();
  EXPECT_EQ(e.Informations->GetAdresseIP(), QStringLiteral("10.1.2.3"));
  EXPECT_EQ(e.Registre[QStringLiteral("Connexion Extérieure")], QStringLiteral("0"));

  EXPECT_EQ(e.Terminaisons, 0);
  ecran.Dialoguer();
  EXPECT_EQ(e.Terminaisons, 1);
}

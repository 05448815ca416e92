// The generic state machine (queue, transitions, idle steps, start, pause, stop, trace) and the maker level (guards
// of the states, the search, connect, disconnect, login and users-base actions over the client link).
#include "app/client/MachineAEtatsClient.h"
#include "app/client/InformationsConnexion.h"
#include "app/testing/EssaisApplication.h"
#include "core/object/ApplicationVarnholt.h"
#include "core/object/Exception.h"
#include "core/object/Extensions.h"
#include "core/object/Sources.h"
#include "core/testing/Essais.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/client/VhClient.h"
#include "platform/registry/RegistreFichiers.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::MessageDe;

namespace {

class TMachineEssai;

// A state that writes what happens to it, and may fail on each of its three moments.
class TEtatEssai : public TEtatConnexionClientVarnholt {
  KOL_CLASSE(TEtatEssai, TEtatConnexionClientVarnholt)
  TEtatEssai(TMachineAEtatsClient& aMachine, const char* aNom) : TEtatConnexionClientVarnholt(aMachine), Nom(aNom) {}
  void SurDepart(TEtatConnexionClient* aSuivant) override;
  void SurArrivee(TEtatConnexionClient* aPrecedent) override;
  void SurIdle(bool& aFini) override;
  QString Nom;
  bool EchecDepart = false, EchecArrivee = false, EchecIdle = false;
};

class TEtatEssaiA : public TEtatEssai {
  KOL_CLASSE(TEtatEssaiA, TEtatEssai)
  explicit TEtatEssaiA(TMachineAEtatsClient& m) : TEtatEssai(m, "A") {}
};
class TEtatEssaiB : public TEtatEssai {
  KOL_CLASSE(TEtatEssaiB, TEtatEssai)
  explicit TEtatEssaiB(TMachineAEtatsClient& m) : TEtatEssai(m, "B") {}
};

// The ten maker states and two that write; the actions are written down, and run for real when asked.
class TMachineEssai : public TMachineAEtatsClientVarnholt {
  KOL_CLASSE(TMachineEssai, TMachineAEtatsClientVarnholt)
  TMachineEssai() : TMachineAEtatsClientVarnholt(false) { InitialiserEtats(); }
  void CreerEtats() override
  {
    AjouterEtat(std::make_unique<TEtatEnRechercheDeServeurs>(*this));
    AjouterEtat(std::make_unique<TEtatRechercheDeServeursSuspendue>(*this));
    AjouterEtat(std::make_unique<TEtatEnCoursDeConnexion>(*this));
    AjouterEtat(std::make_unique<TEtatConnecte>(*this));
    AjouterEtat(std::make_unique<TEtatDeconnecte>(*this));
    AjouterEtat(std::make_unique<TEtatLogue>(*this));
    AjouterEtat(std::make_unique<TEtatDelogue>(*this));
    AjouterEtat(std::make_unique<TEtatBaseChargee>(*this));
    AjouterEtat(std::make_unique<TEtatActive>(*this));
    AjouterEtat(std::make_unique<TEtatDesactive>(*this));
    AjouterEtat(std::make_unique<TEtatEssaiA>(*this));
    AjouterEtat(std::make_unique<TEtatEssaiB>(*this));
  }
  void ActionRechercherServeurs() override { Journal << QStringLiteral("rechercher"); }
  void ActionSuspendreRechercheServeurs() override { Journal << QStringLiteral("suspendre"); }
  void ActionSeConnecter() override
  {
    Journal << QStringLiteral("connecter");
    if (ActionsReelles) TMachineAEtatsClientVarnholt::ActionSeConnecter();
  }
  void ActionSeDeconnecter() override
  {
    Journal << QStringLiteral("déconnecter");
    if (ActionsReelles) TMachineAEtatsClientVarnholt::ActionSeDeconnecter();
  }
  void ActionSeLoguer(TypeStatutConnection s) override
  {
    Journal << QStringLiteral("loguer %1").arg(int(s));
    if (ActionsReelles) TMachineAEtatsClientVarnholt::ActionSeLoguer(s);
  }
  void ActionSeDeloguer() override { Journal << QStringLiteral("déloguer"); }
  void ActionActiver() override { Journal << QStringLiteral("activer"); }
  void ActionDesactiver() override { Journal << QStringLiteral("désactiver"); }

  template <class E>
  E* Etat() const
  {
    return dynamic_cast<E*>(EtatDeClasse(E::Classe()));
  }
  // Queues the state of that class and makes it current.
  void Aller(TClasse aClasse)
  {
    EmpilerEtat(EtatDeClasse(aClasse));
    ASSERT_TRUE(Transiter());
    ASSERT_TRUE(EtatCourant()->InheritsFrom(aClasse));
  }
  QStringList NomsPile() const
  {
    QStringList r;
    for (const TEtatConnexionClient* e : Pile()) r << e->ClassName();
    return r;
  }

  QStringList Journal;
  bool ActionsReelles = false;
};

QString NomOuRien(TEtatConnexionClient* e)
{
  return e ? e->ClassName() : QStringLiteral("nil");
}

void TEtatEssai::SurDepart(TEtatConnexionClient* aSuivant)
{
  static_cast<TMachineEssai&>(Machine()).Journal << Nom + QStringLiteral(" part vers ") + NomOuRien(aSuivant);
  if (EchecDepart) throw Exception(QStringLiteral("départ"));
}
void TEtatEssai::SurArrivee(TEtatConnexionClient* aPrecedent)
{
  static_cast<TMachineEssai&>(Machine()).Journal << Nom + QStringLiteral(" arrive de ") + NomOuRien(aPrecedent);
  if (EchecArrivee) throw Exception(QStringLiteral("arrivée"));
}
void TEtatEssai::SurIdle(bool& aFini)
{
  static_cast<TMachineEssai&>(Machine()).Journal << Nom + QStringLiteral(" idle");
  if (EchecIdle) throw Exception(QStringLiteral("idle"));
  aFini = true;
}

// The data module as the machine keeps it: a link of its own, whose transports are only asked for, never opened
// unless a test accepts them.
class TGestionClientEssai : public TObjetInterfacable, public virtual IGestionClient {
  KOL_CLASSE(TGestionClientEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionClient)
public:
  TGestionClientEssai() : TObjetInterfacable(true)
  {
    using TRequete = TCommunicationIp::TSurRequete;
    Client.SurRequeteActivationUdp = TRequete::Fonction([this](TObject*) { return Demande(QStringLiteral("+udp")); });
    Client.SurRequeteActivationTcp = TRequete::Fonction([this](TObject*) { return Demande(QStringLiteral("+tcp")); });
    Client.SurRequeteDesactivationUdp =
        TRequete::Fonction([this](TObject*) { return Demande(QStringLiteral("-udp")); });
    Client.SurRequeteDesactivationTcp =
        TRequete::Fonction([this](TObject*) { return Demande(QStringLiteral("-tcp")); });
  }
  TVhClientDonnees* ClientDonnees() override { return &Client; }
  TDateTime FinSuspension() override { return {}; }
  uint8_t GetModeAcces() override { return 0; }
  void SetModeAcces(uint8_t) override {}
  void SauverParametresConnexion() override {}
  void AfficherErreurEnAttente() override {}

  bool Demande(const QString& a)
  {
    Demandes << a;
    return Accepter.contains(a);
  }
  TVhClientDonnees Client;
  QStringList Demandes;
  // Stopping what does not run is harmless; starting is refused unless a test says otherwise.
  QStringList Accepter{QStringLiteral("-udp"), QStringLiteral("-tcp")};
};

struct TMachineAvecLien {
  TMachineAvecLien()
  {
    Machine.Demarrer(Gestion);
    Machine.Transiter();
  }
  ~TMachineAvecLien() { Machine.Arreter(); }
  TGestionClientEssai* GestionObjet = Nouveau<TGestionClientEssai>();
  IPtr<IGestionClient> Gestion{GestionObjet};
  TMachineEssai Machine;
};

struct TInformationsEnregistrees {
  TInformationsEnregistrees()
  {
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationsConnexion::IID, Ref.get());
  }
  ~TInformationsEnregistrees() { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationsConnexion::IID); }
  TInformationsConnexion* Info = Nouveau<TInformationsConnexion>();
  IPtr<IInformationsConnexion> Ref{Info};
};

} // namespace

TEST(MachineAEtatsClient, LaFileGardeABAMaisPasAA)
{
  TMachineEssai m;
  TEtatEssai* a = m.Etat<TEtatEssaiA>();
  TEtatEssai* b = m.Etat<TEtatEssaiB>();
  m.Demarrer(a);
  m.EmpilerEtat(a); // equal to the last one queued
  m.EmpilerEtat(b);
  m.EmpilerEtat(a);
  m.EmpilerEtat(a);
  EXPECT_EQ(m.NomsPile(), (QStringList{"TEtatEssaiA", "TEtatEssaiB", "TEtatEssaiA"}));

  // One transition per idle call, in the order asked for; each arrival runs in its own call.
  for (int i = 0; i < 3; ++i) {
    bool fini = true;
    m.Traiter(fini);
    EXPECT_FALSE(fini);
  }
  EXPECT_EQ(m.Journal, (QStringList{"A arrive de nil", "A part vers TEtatEssaiB", "B arrive de TEtatEssaiA",
                                    "B part vers TEtatEssaiA", "A arrive de TEtatEssaiB"}));
  EXPECT_TRUE(m.Pile().empty());
  EXPECT_FALSE(m.Transiter());
}

TEST(MachineAEtatsClient, PremierTraiterPuisIdle)
{
  TMachineEssai m;
  TEtatEssai* a = m.Etat<TEtatEssaiA>();
  m.Demarrer(a);
  EXPECT_EQ(m.EtatCourant(), nullptr);
  bool fini = true;
  m.Traiter(fini);
  EXPECT_EQ(m.EtatCourant(), a);
  EXPECT_FALSE(fini);
  m.Traiter(fini);
  EXPECT_TRUE(fini);
  EXPECT_EQ(m.Journal, (QStringList{"A arrive de nil", "A idle"}));
}

TEST(MachineAEtatsClient, LesEchecsDeDepartEtDArriveeNArretentPasLaTransition)
{
  TMachineEssai m;
  TEtatEssai* a = m.Etat<TEtatEssaiA>();
  TEtatEssai* b = m.Etat<TEtatEssaiB>();
  a->EchecArrivee = a->EchecDepart = true;
  m.Demarrer(a);
  EXPECT_TRUE(m.Transiter());
  EXPECT_EQ(m.EtatCourant(), a);
  m.EmpilerEtat(b);
  EXPECT_TRUE(m.Transiter());
  EXPECT_EQ(m.EtatCourant(), b);
  EXPECT_EQ(m.Journal, (QStringList{"A arrive de nil", "A part vers TEtatEssaiB", "B arrive de TEtatEssaiA"}));

  // The idle work's failure and the stop's departure reach the caller.
  b->EchecIdle = b->EchecDepart = true;
  bool fini = false;
  EXPECT_EQ(MessageDe([&] { m.Traiter(fini); }), "idle");
  EXPECT_EQ(MessageDe([&] { m.Arreter(); }), "départ");
}

TEST(MachineAEtatsClient, PauseEtArret)
{
  TMachineEssai m;
  TEtatEssai* a = m.Etat<TEtatEssaiA>();
  TEtatEssai* b = m.Etat<TEtatEssaiB>();
  EXPECT_EQ(MessageDe([&] { m.Suspendre(); }), "Machine à états non démarrée !!");
  EXPECT_EQ(MessageDe([&] { m.Reprendre(); }), "Machine à états non démarrée !!");
  m.Demarrer(a);
  EXPECT_EQ(MessageDe([&] { m.Demarrer(b); }), "Machine à états déjà en marche !!");
  EXPECT_EQ(MessageDe([&] { m.Demarrer(IPtr<IGestionClient>()); }), "Machine à états déjà en marche !!");

  m.Suspendre();
  for (bool avant : {false, true}) {
    bool fini = avant;
    m.Traiter(fini);
    EXPECT_EQ(fini, avant);
  }
  EXPECT_EQ(m.EtatCourant(), nullptr);
  EXPECT_TRUE(m.Journal.isEmpty());
  m.Reprendre();
  bool fini = true;
  m.Traiter(fini);
  EXPECT_EQ(m.EtatCourant(), a);

  // The stop leaves the current state towards nothing and keeps the queue.
  m.EmpilerEtat(b);
  m.Arreter();
  EXPECT_FALSE(m.EnMarche());
  EXPECT_EQ(m.Journal.last(), "A part vers nil");
  EXPECT_EQ(m.NomsPile(), QStringList{"TEtatEssaiB"});
  m.Traiter(fini);
  EXPECT_EQ(m.EtatCourant(), a);
  EXPECT_THROW(m.Suspendre(), Exception);
}

TEST(MachineAEtatsClient, LeDemarrageDuLienCommenceEnRechercheSuspendue)
{
  TMachineAvecLien e;
  EXPECT_EQ(e.Machine.ClientDonnees(), &e.GestionObjet->Client);
  EXPECT_EQ(NomOuRien(e.Machine.EtatCourant()), "TEtatRechercheDeServeursSuspendue");
  e.Machine.Arreter();
  EXPECT_EQ(e.Machine.ClientDonnees(), nullptr);
  EXPECT_EQ(e.Machine.GestionClient(), nullptr);
}

TEST(MachineAEtatsClient, GardesDesEtatsDuFabricant)
{
  const QStringList toutes{"rechercher", "suspendre", "connecter", "déconnecter",
                           "loguer 3",   "déloguer",  "activer",   "désactiver"};
  struct Cas {
    TClasse classe;
    QStringList permises;
  };
  const Cas cas[] = {
      {TEtatEnRechercheDeServeurs::Classe(), {"connecter"}},
      {TEtatRechercheDeServeursSuspendue::Classe(), {"rechercher", "connecter"}},
      {TEtatEnCoursDeConnexion::Classe(), {}},
      {TEtatConnecte::Classe(), {"déconnecter", "loguer 3"}},
      {TEtatDeconnecte::Classe(), {"rechercher", "connecter"}},
      {TEtatLogue::Classe(), {"déloguer"}},
      {TEtatDelogue::Classe(), {}},
      {TEtatBaseChargee::Classe(), {"déloguer", "activer"}},
      {TEtatActive::Classe(), {}},
      {TEtatDesactive::Classe(), {}},
  };
  for (const Cas& c : cas) {
    TMachineEssai m;
    m.Demarrer(m.EtatDeClasse(c.classe));
    ASSERT_TRUE(m.Transiter());
    const bool resultats[] = {m.RechercherServeurs(),
                              m.SuspendreRechercheServeurs(),
                              m.SeConnecter(),
                              m.SeDeconnecter(),
                              m.SeLoguer(TypeStatutConnection::DemandeModif),
                              m.SeDeloguer(),
                              m.Activer(),
                              m.Desactiver()};
    QStringList permises;
    for (int i = 0; i < toutes.size(); ++i)
      if (resultats[i]) permises << toutes[i];
    EXPECT_EQ(permises, c.permises) << c.classe->NomClasse().toStdString();
    // A refused operation did nothing.
    EXPECT_EQ(m.Journal, c.permises) << c.classe->NomClasse().toStdString();
    auto* etat = dynamic_cast<TEtatConnexionClientVarnholt*>(m.EtatCourant());
    EXPECT_FALSE(etat->EstConnecte() || etat->EstEnCoursDeConnexion() || etat->EstDeconnecte() ||
                 etat->RechercheServeurEstSuspendue() || etat->EstEnEdition() || etat->EstEnSaisieDeLogin() ||
                 etat->EstDelogueDuServeur() || etat->ConnexionAuServeurEstPrete());
  }
  // Before the first transition there is no state to allow anything.
  TMachineEssai m;
  m.Demarrer(m.Etat<TEtatEssaiA>());
  EXPECT_FALSE(m.SeConnecter());
  EXPECT_FALSE(m.RechercherServeurs());
}

TEST(MachineAEtatsClient, LesPasserMettentEnFileLEtatDeLeurClasse)
{
  TMachineEssai m;
  m.Demarrer(m.Etat<TEtatEssaiA>());
  m.PasserEnRechercheDeServeurs();
  m.PasserEnRechercheSuspendue();
  m.PasserConnecte();
  m.PasserDeconnecte();
  m.PasserLogue();
  m.PasserDelogue();
  m.PasserBaseChargee();
  m.PasserActive();
  m.PasserDesactive();
  EXPECT_EQ(m.NomsPile(), (QStringList{"TEtatEssaiA", "TEtatEnRechercheDeServeurs", "TEtatRechercheDeServeursSuspendue",
                                       "TEtatConnecte", "TEtatDeconnecte", "TEtatLogue", "TEtatDelogue",
                                       "TEtatBaseChargee", "TEtatActive", "TEtatDesactive"}));
}

TEST(MachineAEtatsClient, LaRechercheActiveLeTransportDuModeDeConnexion)
{
  struct Cas {
    uint8_t mode;
    QStringList demandes;
  };
  const Cas cas[] = {
      {0, {"-udp", "-tcp", "+udp"}},
      {1, {"-udp", "-tcp", "+tcp"}},
      {2, {"-udp", "-tcp"}},
      {3, {"-udp", "-tcp"}},
  };
  for (const Cas& c : cas) {
    TMachineAvecLien e;
    e.GestionObjet->Client.SetModeSocket(c.mode);
    // Refused by the link: nothing is queued.
    EXPECT_FALSE(e.Machine.LancerRechercheServeurs());
    EXPECT_EQ(e.GestionObjet->Demandes, c.demandes) << int(c.mode);
    EXPECT_TRUE(e.Machine.Pile().empty());
  }
  // Accepted: the TCP client of mode 1 listens for the server, and the search is queued.
  TMachineAvecLien e;
  e.GestionObjet->Client.SetModeSocket(1);
  e.GestionObjet->Client.SetPortTcpLocal(QStringLiteral("0"));
  e.GestionObjet->Accepter << QStringLiteral("+tcp");
  EXPECT_TRUE(e.Machine.LancerRechercheServeurs());
  EXPECT_EQ(e.Machine.NomsPile(), QStringList{"TEtatEnRechercheDeServeurs"});
  EXPECT_TRUE(e.GestionObjet->Client.TcpActif());
  e.GestionObjet->Client.Desactiver(0, 0, true);
  // Without a link, nothing to search with.
  TMachineEssai seule;
  EXPECT_FALSE(seule.LancerRechercheServeurs());
}

TEST(MachineAEtatsClient, ConnexionDeconnexionEtLoginPassentParLeLien)
{
  TInformationsEnregistrees infos;
  infos.Info->SetAdresseIP(QStringLiteral("10.1.2.3"));
  infos.Info->SetPortTCP(QStringLiteral("49201"));
  infos.Info->SetModeDeLogin(1);
  infos.Info->SetLogin(EcrireLoginCrypte(u"dupont"));
  infos.Info->SetMotDePasse(EcrireMotDePasseCrypte(u"s3cret"));
  infos.Info->SetLoginEtendu(EcrireLoginCrypte(u"prof"));
  infos.Info->SetMotDePasseEtendu(EcrireMotDePasseCrypte(u"autre"));
  TMachineAvecLien e;
  TMachineEssai& m = e.Machine;
  TVhClientDonnees& client = e.GestionObjet->Client;
  m.ActionsReelles = true;
  m.Aller(TEtatDeconnecte::Classe());

  EXPECT_TRUE(m.SeConnecter());
  EXPECT_EQ(client.AdresseIpServeur(), "10.1.2.3");
  EXPECT_EQ(client.PortTcpServeur(), "49201");
  // The link stops its discovery and starts its connection.
  EXPECT_EQ(e.GestionObjet->Demandes, (QStringList{"-udp", "+tcp"}));
  EXPECT_EQ(m.NomsPile(), QStringList{"TEtatEnCoursDeConnexion"});
  m.Transiter();

  m.Aller(TEtatConnecte::Classe());
  e.GestionObjet->Demandes.clear();
  EXPECT_TRUE(m.SeLoguer(TypeStatutConnection::DemandeModifRestreinte));
  EXPECT_EQ(client.StatutDemande, TypeStatutConnection::DemandeModifRestreinte);
  EXPECT_EQ(client.ModeDeLogin, TypeModeDeLogin::ML_ModeEnseignant);
  EXPECT_EQ(LireLoginCrypte(client.Login), "DUPONT");
  EXPECT_EQ(LireMotDePasseCrypte(client.MotDePasse), "S3CRET");
  EXPECT_EQ(LireLoginCrypte(client.LoginEtendu), "PROF");
  EXPECT_EQ(LireMotDePasseCrypte(client.MotDePasseEtendu), "AUTRE");

  EXPECT_TRUE(m.SeDeconnecter());
  EXPECT_EQ(e.GestionObjet->Demandes, (QStringList{"-udp", "-tcp"}));
  // The connected state refuses a second connection.
  EXPECT_FALSE(m.SeConnecter());
}

TEST(MachineAEtatsClient, ConnexionSansInformationsDeConnexion)
{
  TMachineAvecLien e;
  e.Machine.ActionsReelles = true;
  e.Machine.Aller(TEtatDeconnecte::Classe());
  EXPECT_EQ(MessageDe([&] { e.Machine.SeConnecter(); }), "Informations de connexion absentes");
  EXPECT_TRUE(e.Machine.Pile().empty());
}

TEST(MachineAEtatsClient, LaBaseUtilisateursSeRecupereSansServicesAuRepos)
{
  // The users base of the fetch says whether the idle services were on while it was asked for.
  struct TBase : TObjetInterfacable, IGestionNetBaseUtilisateurs {
    KOL_CLASSE(TBase, TObjetInterfacable)
    KOL_INTERFACES(TObjetInterfacable, IGestionNetBaseUtilisateurs)
    TBase() : TObjetInterfacable(true) {}
    void CreerBase() override { Actifs.push_back(GetInstanceApplication()->ServicesAuReposActifs()); }
    void LibererBase() override {}
    void Ecrire(QIODevice*, bool) override {}
    void Lire(QIODevice*, bool) override {}
    std::vector<bool> Actifs;
  };
  const bool application = !InstanceApplicationAssignee();
  if (application)
    EnregistrerInstanceApplication(std::make_unique<TApplicationVarnholt>(QStringLiteral("essai"), TypeVersion()));
  auto* base = Nouveau<TBase>();
  IPtr<IGestionNetBaseUtilisateurs> ref(base);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionNetBaseUtilisateurs::IID, ref.get());
  {
    TMachineAvecLien e;
    // Whatever the fetch answers, the idle services are back on after it.
    e.Machine.RecupererBaseUtilisateurs();
    EXPECT_EQ(base->Actifs, std::vector<bool>{false});
    EXPECT_TRUE(GetInstanceApplication()->ServicesAuReposActifs());
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
  if (application) LibererInstanceApplication();
}

TEST(MachineAEtatsClient, TraceDesChangementsDEtat)
{
  essai::TRuchesTemporaires ruches;
  QTemporaryDir dossier;
  const QByteArray ancien = qgetenv("XDG_STATE_HOME");
  qputenv("XDG_STATE_HOME", dossier.path().toUtf8());
  DefinirSourceHorloge([] { return QDateTime(QDate(2026, 9, 1), QTime(8, 30, 0, 125)); });
  const QString cle = QStringLiteral("Software\\Varnholt\\Traces");
  const QString fichier = dossier.path() + QStringLiteral("/Varnholt/") +
                          QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                          QStringLiteral(".MachineAEtats.Traces");
  {
    // Level 0, the default: nothing written.
    TMachineEssai m;
    m.Demarrer(m.Etat<TEtatEssaiA>());
    m.Transiter();
    EXPECT_FALSE(QFile::exists(fichier));
  }
  RegistreFichiers::CreerCle(RucheRegistre::Machine, cle);
  RegistreFichiers::EcrireValeur(RucheRegistre::Machine, cle, QStringLiteral("EtatsClient"),
                                 TValeurRegistre::DEntier(1));
  {
    TMachineEssai m;
    m.Demarrer(m.Etat<TEtatEssaiA>());
    m.EmpilerEtat(m.Etat<TEtatEssaiB>());
    m.Transiter();
  }
  const QString d = QStringLiteral("01/09/2026 08:30:00:125 : ");
  EXPECT_EQ(QString::fromUtf8(essai::Contenu(fichier)),
            d + "Trace activée (1).\r\n" + d + "Traces des changements d'état :\r\n" + d +
                "Ajout d'un nouvel état (TEtatEssaiA). Pile : [TEtatEssaiA, ]\r\n" + d +
                "Démarrage de la machine à états sur l'état \"TEtatEssaiA\"\r\n" + d +
                "Ajout d'un nouvel état (TEtatEssaiB). Pile : [TEtatEssaiA, TEtatEssaiB, ]\r\n" + d +
                "Transition de l'état \"\" à l'état \"TEtatEssaiA\"\r\n" + d + "Trace désactivée.\r\n");
  DefinirSourceHorloge(nullptr);
  if (ancien.isNull())
    qunsetenv("XDG_STATE_HOME");
  else
    qputenv("XDG_STATE_HOME", ancien);
}

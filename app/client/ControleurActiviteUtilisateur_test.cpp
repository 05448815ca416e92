#include "app/client/ControleurActiviteUtilisateur.h"
#include "app/application/PublisherListeBases.h"
#include "core/object/Extensions.h"
#include "core/object/ListeNetBases.h"
#include "core/object/Sources.h"
#include "core/testing/Essais.h"
#include "net/client/VhClient.h"
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kol;

namespace {

const QDateTime Debut(QDate(2026, 3, 2), QTime(10, 0));

// The clock of the tests, moved by hand.
struct THorloge {
  THorloge()
  {
    DefinirSourceHorloge([this] { return Moment; });
  }
  ~THorloge() { DefinirSourceHorloge({}); }
  QDateTime Moment = Debut;
};

// The expiry after activity at that second, with a delay of 60 s.
TDateTime Dans(int32_t ASecondes)
{
  return TDateTime(TDateTime::DepuisQDateTime(Debut.addSecs(ASecondes - 60)).Valeur + 60 / 86400.0);
}

class TControleurEssai : public TControleurActiviteUtilisateur {
  KOL_CLASSE(TControleurEssai, TControleurActiviteUtilisateur)
  TControleurEssai(const TConfigurationControleurActivite* AConfiguration, int32_t ADelai)
      : TControleurActiviteUtilisateur(AConfiguration, ADelai)
  {}
  void SurExpiration() override { ++Expirations; }
  int Expirations = 0;
};

// Sends an input event through the application, as the platform would.
void Envoyer(QEvent&& AEvenement)
{
  QObject cible;
  QCoreApplication::sendEvent(&cible, &AEvenement);
}

void Touche()
{
  Envoyer(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
}

void Souris(QEvent::Type AGenre, int AX, int AY)
{
  Envoyer(QMouseEvent(AGenre, QPointF(AX, AY), QPointF(AX, AY), Qt::NoButton, Qt::NoButton, Qt::NoModifier));
}

struct TControleur : ::testing::Test {
  void TearDown() override { TControleurActiviteUtilisateur::DefinirApplicationActive({}); }
  THorloge horloge;
  IPtr<TControleurEssai> c{Nouveau<TControleurEssai>(nullptr, 60)};
};

} // namespace

TEST_F(TControleur, DelaiParDefautEtDelaiNul)
{
  EXPECT_EQ(TControleurActiviteUtilisateur::Courant(), c.get());
  EXPECT_EQ(c->GetDelai(), 60);
  IPtr<TControleurEssai> defaut(Nouveau<TControleurEssai>(nullptr, 0));
  EXPECT_EQ(defaut->GetDelai(), 180);
  EXPECT_EQ(c->GetHeureExpiration(), TDateTime::DepuisQDateTime(Debut));

  // a delay of 0 stops the watch
  c->Demarrer();
  ASSERT_TRUE(c->EstActif());
  c->SetDelai(0);
  c->Demarrer();
  EXPECT_FALSE(c->EstActif());
}

TEST_F(TControleur, LActiviteRepousseLExpiration)
{
  c->Demarrer();
  ASSERT_TRUE(c->EstActif());
  EXPECT_EQ(c->GetHeureExpiration(), Dans(60));

  horloge.Moment = Debut.addSecs(30);
  Touche(); // a key counts even when the application is not the active one
  EXPECT_EQ(c->GetHeureExpiration(), Dans(90));

  // moves count only inside the active application, and only when the pointer moved
  horloge.Moment = Debut.addSecs(40);
  Souris(QEvent::MouseMove, 5, 5);
  EXPECT_EQ(c->GetHeureExpiration(), Dans(90));
  TControleurActiviteUtilisateur::DefinirApplicationActive([] { return true; });
  Souris(QEvent::MouseMove, 5, 5);
  EXPECT_EQ(c->GetHeureExpiration(), Dans(100));
  horloge.Moment = Debut.addSecs(45);
  Souris(QEvent::MouseMove, 5, 5);
  EXPECT_EQ(c->GetHeureExpiration(), Dans(100));
  Souris(QEvent::MouseButtonPress, 5, 5);
  EXPECT_EQ(c->GetHeureExpiration(), Dans(105));

  // stopped: activity moves nothing
  c->Arreter();
  horloge.Moment = Debut.addSecs(50);
  Touche();
  Souris(QEvent::MouseMove, 9, 9);
  EXPECT_EQ(c->GetHeureExpiration(), Dans(105));
  EXPECT_FALSE(c->EstActif());

  // started again while watching, the count goes on
  c->Demarrer();
  EXPECT_EQ(c->GetHeureExpiration(), Dans(110));
  horloge.Moment = Debut.addSecs(55);
  c->Demarrer();
  EXPECT_EQ(c->GetHeureExpiration(), Dans(110));
}

TEST_F(TControleur, ExpirationPuisArret)
{
  c->Demarrer();
  c->SurTimer();
  EXPECT_EQ(c->Expirations, 1);
  EXPECT_FALSE(c->EstActif());

  // the real timer, one second
  c->SetDelai(1);
  c->Demarrer();
  EXPECT_TRUE(essai::Attendre([&] { return c->Expirations == 2; }, 5000));
  EXPECT_FALSE(c->EstActif());
}

TEST_F(TControleur, DelaiDeLaConfiguration)
{
  QTemporaryDir dossier;
  const QString fichier = dossier.filePath(QStringLiteral("config.xml"));
  platform::DocumentXml document;
  ASSERT_TRUE(document.Charger(
      "<Config><ControleurActiviteUtilisateur><Delai>42</Delai></ControleurActiviteUtilisateur></Config>"));
  TConfigurationControleurActivite configuration{document.Racine(), fichier};
  IPtr<TControleurEssai> lu(Nouveau<TControleurEssai>(&configuration, 10));
  EXPECT_EQ(lu->GetDelai(), 42);

  platform::DocumentXml vide;
  ASSERT_TRUE(vide.Charger("<Config/>"));
  TConfigurationControleurActivite sansDelai{vide.Racine(), fichier};
  IPtr<TControleurEssai> ecrit(Nouveau<TControleurEssai>(&sansDelai, 10));
  EXPECT_EQ(ecrit->GetDelai(), 10);
  ecrit->SetDelai(300);
  platform::DocumentXml relu;
  ASSERT_TRUE(relu.ChargerFichier(fichier));
  TConfigurationControleurActivite configurationRelue{relu.Racine(), {}};
  EXPECT_EQ(IPtr<TControleurEssai>(Nouveau<TControleurEssai>(&configurationRelue, 10))->GetDelai(), 300);

  platform::DocumentXml illisible;
  ASSERT_TRUE(illisible.Charger(
      "<Config><ControleurActiviteUtilisateur><Delai>-5</Delai></ControleurActiviteUtilisateur></Config>"));
  TConfigurationControleurActivite negatif{illisible.Racine(), {}};
  EXPECT_EQ(IPtr<TControleurEssai>(Nouveau<TControleurEssai>(&negatif, 10))->GetDelai(), 10);
}

// ---- the client's controller ----

namespace {

class TMachineDeconnexions : public TObjetInterfacable, public virtual IMachineAEtatsKolvaneClient {
  KOL_CLASSE(TMachineDeconnexions, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IMachineAEtatsKolvaneClient, IMachineAEtatsClientBrivel,
                 IMachineAEtatsClientVarnholt)
  TMachineDeconnexions() : TObjetInterfacable(true) {}
  void DeloguerPourInactivite() override { ++Deconnexions; }
  void VerifierMiseAJourClient() override {}
  void Demarrer(const IPtr<IGestionClient>&) override {}
  void Suspendre() override {}
  void Reprendre() override {}
  void Arreter() override {}
  void Traiter(bool& aFini) override { aFini = true; }
  bool LancerRechercheServeurs() override { return false; }
  bool RecupererBaseUtilisateurs() override { return false; }
  bool RechercherServeurs() override { return false; }
  void PasserEnRechercheDeServeurs() override {}
  bool SuspendreRechercheServeurs() override { return false; }
  void PasserEnRechercheSuspendue() override {}
  bool SeConnecter() override { return false; }
  void PasserConnecte() override {}
  bool SeDeconnecter() override { return false; }
  void PasserDeconnecte() override {}
  bool SeLoguer(TypeStatutConnection) override { return false; }
  void PasserLogue() override {}
  bool SeDeloguer() override { return false; }
  void PasserDelogue() override {}
  void PasserBaseChargee() override {}
  bool Activer() override { return false; }
  void PasserActive() override {}
  bool Desactiver() override { return false; }
  void PasserDesactive() override {}
  int Deconnexions = 0;
};

class TGestionClientExclusif : public TObjetInterfacable, public virtual IGestionClient {
  KOL_CLASSE(TGestionClientExclusif, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionClient)
  TGestionClientExclusif() : TObjetInterfacable(true) {}
  TVhClientDonnees* ClientDonnees() override { return &Client; }
  TDateTime FinSuspension() override { return {}; }
  uint8_t GetModeAcces() override { return 0; }
  void SetModeAcces(uint8_t) override {}
  void SauverParametresConnexion() override {}
  void AfficherErreurEnAttente() override {}
  TVhClientDonnees Client;
};

struct TFenetreEssai : IFenetreSecondaire {
  TFenetreEssai(QStringList& AJournal, QString ANom, bool AFichier)
      : Journal(AJournal), Nom(std::move(ANom)), Fichier(AFichier)
  {
    fenetres_secondaires::Ajouter(this);
  }
  ~TFenetreEssai() { fenetres_secondaires::Retirer(this); }
  void Fermer() override
  {
    Journal << Nom;
    fenetres_secondaires::Retirer(this);
    if (AFermerAussi) AFermerAussi->Fermer();
  }
  bool EstDialogueFichier() const override { return Fichier; }
  QStringList& Journal;
  QString Nom;
  bool Fichier;
  TFenetreEssai* AFermerAussi = nullptr;
};

// A loaded net base as the current base.
struct TAccesChargee : TAccesNetBases {
  bool EstChargee(TObject*) override { return true; }
};

struct TControleurClient : ::testing::Test {
  void SetUp() override
  {
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IMachineAEtatsKolvaneClient::IID, IMachineAEtatsClientBrivel::IID, IMachineAEtatsClientVarnholt::IID},
        machine.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionClient::IID, client.get());
  }
  void TearDown() override
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(IMachineAEtatsKolvaneClient::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionClient::IID);
    TControleurActiviteUtilisateurClient::DefinirLectureParametres({});
    ListeNetBases()->FreeNetBase(GetNumeroBaseCourante());
    InitialiserListeNetBasesApplication();
  }
  void ChargerBase()
  {
    ListeNetBases()->SetAcces(std::make_unique<TAccesChargee>());
    ListeNetBases()->AssignerNetBase(GetNumeroBaseCourante(), new TObject);
  }
  IPtr<TMachineDeconnexions> machine{Nouveau<TMachineDeconnexions>()};
  IPtr<TGestionClientExclusif> client{Nouveau<TGestionClientExclusif>()};
  IPtr<TControleurActiviteUtilisateurClient> c{Nouveau<TControleurActiviteUtilisateurClient>()};
};

} // namespace

TEST_F(TControleurClient, DelaiDeLaBaseCourante)
{
  using P = TControleurActiviteUtilisateurClient::TypeDeconnexionAutomatique;
  TControleurActiviteUtilisateurClient::DefinirLectureParametres([] { return P{true, 900}; });
  // no base loaded: nothing is watched
  EXPECT_EQ(c->GetDelai(), 0);
  c->Demarrer();
  EXPECT_FALSE(c->EstActif());

  ChargerBase();
  EXPECT_EQ(c->GetDelai(), 900);
  c->Demarrer();
  EXPECT_TRUE(c->EstActif());
  // the base's setting turned off: the next start stops the watch
  TControleurActiviteUtilisateurClient::DefinirLectureParametres([] { return P{false, 900}; });
  EXPECT_EQ(c->GetDelai(), 0);
  c->Demarrer();
  EXPECT_FALSE(c->EstActif());
}

TEST_F(TControleurClient, ExpirationFermeLesFenetresEtDeconnecte)
{
  using P = TControleurActiviteUtilisateurClient::TypeDeconnexionAutomatique;
  TControleurActiviteUtilisateurClient::DefinirLectureParametres([] { return P{true, 900}; });
  ChargerBase();
  QStringList journal;
  TFenetreEssai liste(journal, QStringLiteral("liste"), false);
  TFenetreEssai ouvrir(journal, QStringLiteral("ouvrir"), true);
  TFenetreEssai fiche(journal, QStringLiteral("fiche"), false);
  TFenetreEssai detail(journal, QStringLiteral("détail"), false);
  fiche.AFermerAussi = &liste; // closing one window closes another: each is asked once
  c->Demarrer();
  c->SurTimer();
  EXPECT_EQ(journal, (QStringList{"ouvrir", "détail", "fiche", "liste"}));
  EXPECT_EQ(machine->Deconnexions, 1);
  EXPECT_FALSE(c->EstActif());
}

TEST_F(TControleurClient, RienEnModeExclusif)
{
  using P = TControleurActiviteUtilisateurClient::TypeDeconnexionAutomatique;
  TControleurActiviteUtilisateurClient::DefinirLectureParametres([] { return P{true, 900}; });
  ChargerBase();
  QStringList journal;
  TFenetreEssai fiche(journal, QStringLiteral("fiche"), false);
  client->Client.Tcp()->ModeExclusifClient = true;
  c->Demarrer();
  c->SurTimer();
  EXPECT_TRUE(journal.isEmpty());
  EXPECT_EQ(machine->Deconnexions, 0);
  EXPECT_FALSE(c->EstActif());
}

#include "net/client/VhClient.h"
#include "core/object/Extensions.h"
#include "core/values/InformationApplication.h"
#include "core/object/Sources.h"
#include "net/testing/DoublesClientServeur.h"
#include "net/testing/ProgressionEssai.h"
#include "net/testing/ServeurEssai.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/format/CommandeModification.h"
#include "net/format/NetFormatter.h"
#include "net/remote/InterlocuteurServeur.h"
#include "net/transport/MessagesAvecDelai.h"
#include "net/transport/MessagesAvecDelai.h"
#include <QBuffer>
#include <QScopeGuard>
#include <QTimer>

using namespace kol;
using kol::essai::Attendre;
using kol::essai::MessageDe;
using kol::essai::Pomper;
using kol::essai::TProgressionEssai;
using kol::essai::TServeurEssai;
using namespace kol::doubles_cs;

namespace {

struct TReponseLogin {
  int32_t Ident;
  uint8_t Genre;
  uint32_t IdentUtilisateur, IdentEtendu;
  TypeStatutConnection Statut;
  TypeResultatReponseLogin Resultat;
};

class ClientServeur : public ::testing::Test {
protected:
  void SetUp() override
  {
    TOrdreCalcul::DeclarerMetaInfoClasse();
    TCommandeValeurEssai::DeclarerMetaInfoClasse();
    TOrdreCalcul::Journal().clear();
    TOrdreCalcul::Reponses().clear();
    TCommandeValeurEssai::Appliquees().clear();
    MessagesTemporisesAffiches().clear();
    FBase = Nouveau<TBaseUtilisateursEssai>();
    FGardeBase = IPtr<IInterface>(FBase->AsIInterface());
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionNetBaseUtilisateurs::IID, IGestionUtilisateurConnecte::IID}, FBase->AsIInterface());
    Nouveaux();
  }
  void TearDown() override
  {
    Liberer();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
    FGardeBase.reset();
    DefinirSourceAleatoire({});
  }
  // A new server and a new client with the server interlocutors 1 and 8 over it.
  void Nouveaux()
  {
    FServeur = std::make_unique<TServeurEssai>();
    FEvenements = std::make_unique<TMulticastEventsManager>();
    FClient = std::make_unique<TVhClientDonnees>();
    FClient->GestionnaireEvenements = FEvenements.get();
    FClient->SurReponseLogin = TVhClient::TTraitementReponseLogin::Fonction(
        [this](int32_t i, uint8_t g, uint32_t u, uint32_t e, TypeStatutConnection s, TypeResultatReponseLogin r) {
          FReponses.push_back({i, g, u, e, s, r});
        });
    FGestionnaire = InstallerGestionnaireInterlocuteurs();
    for (int32_t n : {1, InterlocuteurBaseUtilisateurs}) {
      IPtr<IInterlocuteur> i;
      CreerInterlocuteurServeur(n, {IPtr<ICommuniquantReseau>(static_cast<ICommuniquantReseau*>(FClient.get()))}, i,
                                FEvenements.get(), 0);
      FGestionnaire->Ajouter({n}, i.get());
    }
    FContexte = NouvelleInterface<IContexteSerialisation, TContexteSerialisation>();
    FContexte->EnregistrerObjet(FCible.Nom(), &FCible);
    Serveur(1)->SetContexte(FContexte.get());
    FReponses.clear();
  }
  void Liberer()
  {
    RetirerGestionnaireInterlocuteurs();
    FClient.reset();
    FServeur.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FEvenements.reset();
  }
  void Connecter()
  {
    FClient->ConnecterA(QStringLiteral("127.0.0.1"), FServeur->Port());
    ASSERT_TRUE(Attendre([&] { return FServeur->Socket && FClient->ConnecteEnTcp(); }));
    FServeur->DonnerIdent();
    ASSERT_TRUE(Attendre([&] { return FClient->IdentConnexion() == FServeur->Ident; }));
  }
  IInterlocuteur* Serveur(int32_t n = 1)
  {
    IPtr<IInterlocuteur> i;
    FGestionnaire->Chercher(n, i);
    return i.get();
  }
  // The synchronous order of value v through the server interlocutor, with the answer's value.
  IPtr<IResultat> Envoyer(uint32_t v, uint32_t* reponse = nullptr)
  {
    TOrdreCalcul ordre(Serveur());
    ordre.SetParametreCardinal(1, v);
    IPtr<IResultat> r;
    ordre.Executer(nullptr, 0, r);
    if (reponse) *reponse = ordre.GetParametreCardinal(1);
    return r;
  }
  void Identifier(const QString& motDePasse = QStringLiteral("s3cret"))
  {
    FClient->StatutDemande = TypeStatutConnection::DemandeModif;
    FClient->Identifier(FClient->IdentConnexion(), TypeModeDeLogin::ML_ModeEnseignant,
                        TServeurEssai::BlocLogin(QStringLiteral("dupont")), TServeurEssai::BlocMotDePasse(motDePasse),
                        TServeurEssai::BlocLogin(QStringLiteral("ENT-1")),
                        TServeurEssai::BlocMotDePasse(QStringLiteral("x")));
  }

  TBaseUtilisateursEssai* FBase = nullptr;
  IPtr<IInterface> FGardeBase;
  std::unique_ptr<TServeurEssai> FServeur;
  std::unique_ptr<TMulticastEventsManager> FEvenements;
  std::unique_ptr<TVhClientDonnees> FClient;
  TGestionnaireInterlocuteurs* FGestionnaire = nullptr;
  std::vector<TReponseLogin> FReponses;
  TCibleEssai FCible{QStringLiteral("ELEVES")};
  IPtr<IContexteSerialisation> FContexte;
};

// ---- synchronous and asynchronous sending ----

TEST_F(ClientServeur, EnvoiSynchroneResultatsEtExceptionDuServeur)
{
  Connecter();
  uint32_t valeur = 0;
  EXPECT_FALSE(Envoyer(4, &valeur));
  EXPECT_EQ(valeur, 40u); // read back from the answer
  const IPtr<IResultat> erreur = Envoyer(0);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->Message(), QStringLiteral("valeur nulle"));
  EXPECT_EQ(MessageDe([&] { Envoyer(13); }), QStringLiteral("treize refusé"));
  EXPECT_EQ(FServeur->ClassesRecues, (std::vector<QString>(3, QStringLiteral("TOrdreCalcul"))));
  EXPECT_TRUE(FClient->OrdresEnAttente().empty());
}

TEST_F(ClientServeur, ReponsesRattacheesAuPlusAncienOrdreEnAttente)
{
  Connecter();
  FServeur->RetenirReponses = true;
  TOrdreCalcul asynchrone(Serveur());
  asynchrone.SetParametreCardinal(1, 5);
  IPtr<IResultat> r;
  asynchrone.Executer(TComportementAsynchrone::Classe(), 0, r);
  ASSERT_EQ(FClient->OrdresEnAttente().size(), 1u);
  // Both answers come once the synchronous order waits: the first one belongs to the older order.
  QTimer::singleShot(50, [&] { FServeur->LibererReponses(); });
  uint32_t valeur = 0;
  EXPECT_FALSE(Envoyer(6, &valeur));
  EXPECT_EQ(valeur, 60u);
  ASSERT_TRUE(Attendre([] { return !TOrdreCalcul::Reponses().empty(); }));
  EXPECT_EQ(TOrdreCalcul::Reponses(), std::vector<uint32_t>{50});
  EXPECT_TRUE(FClient->OrdresEnAttente().empty());

  // An answer with no order waiting is dropped.
  FServeur->Repondre(TypeReponseOrdreReseau{QStringLiteral("TOrdreCalcul"), {}});
  Pomper(50);
  EXPECT_EQ(TOrdreCalcul::Reponses().size(), 1u);
}

TEST_F(ClientServeur, ReentranceRefuseeSansEnvoi)
{
  Connecter();
  FServeur->RetenirReponses = true;
  IPtr<IResultat> second;
  size_t recusAuSecond = 0;
  QTimer::singleShot(50, [&] {
    ASSERT_TRUE(Attendre([&] { return FServeur->ClassesRecues.size() == 1; }));
    second = Envoyer(7);
    recusAuSecond = FServeur->ClassesRecues.size();
    Pomper(50);
    EXPECT_EQ(FServeur->ClassesRecues.size(), 1u);
    FServeur->LibererReponses();
  });
  EXPECT_FALSE(Envoyer(3));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Message(), QStringLiteral("EnvoyerOrdreReseauSynchrone : réentrance"));
  EXPECT_EQ(recusAuSecond, 1u);
}

TEST_F(ClientServeur, AttenteTermineeParLaPerteDeConnexion)
{
  Connecter();
  FServeur->RetenirReponses = true;
  QTimer::singleShot(50, [&] { FServeur->Socket->close(); });
  EXPECT_EQ(MessageDe([&] { Envoyer(3); }),
            QStringLiteral("Erreur réseau : probablement dûe à une perte de connexion"));
  EXPECT_FALSE(FClient->TcpActif());
  // Without a connection nothing is waited for.
  EXPECT_TRUE(Envoyer(3)); // the interlocutor's closed-connection result
  TOrdreCalcul ordre(Serveur());
  ordre.SetAttendReponse(true);
  IPtr<IResultat> r;
  EXPECT_EQ(MessageDe([&] {
              FClient->EnvoyerOrdreReseauSynchrone(1, {7, TypeGenreEchange::GE_Unique}, r, 0, &ordre);
            }),
            QStringLiteral("Erreur réseau : probablement dûe à une perte de connexion"));
}

TEST_F(ClientServeur, ReponseInattendue)
{
  Connecter();
  FServeur->RetenirReponses = true;
  QTimer::singleShot(50, [&] {
    FServeur->Repondre(TypeReponseOrdreReseau{QStringLiteral("TCommandeTestConnexion"), QByteArray("\x05zz", 3)});
  });
  EXPECT_EQ(MessageDe([&] { Envoyer(3); }),
            QStringLiteral("Réponse inattendue du serveur \"TCommandeTestConnexion\" au lieu de \"TOrdreCalcul\""));
}

TEST_F(ClientServeur, FenetreDAttenteApresUnDelai)
{
  Connecter();
  IPtr<IProgression> garde;
  TProgressionEssai* fenetre = nullptr;
  FClient->OnRequeteProgressionAttenteReponse =
      TVhClient::TRequeteProgression::Fonction([&](TObject*, IPtr<IProgression>& p) {
        fenetre = Nouveau<TProgressionEssai>();
        garde = IPtr<IProgression>(static_cast<IProgression*>(fenetre));
        p = garde;
      });
  EXPECT_FALSE(Envoyer(2));
  EXPECT_EQ(fenetre, nullptr); // answered at once

  FServeur->RetenirReponses = true;
  QTimer::singleShot(TVhClientServeur::DelaiFenetreAttente + 300, [&] { FServeur->LibererReponses(); });
  EXPECT_FALSE(Envoyer(2));
  ASSERT_NE(fenetre, nullptr);
  EXPECT_EQ(fenetre->Affichages, 1);
  EXPECT_EQ(fenetre->Fermetures, 1);
}

// ---- orders pushed by the server ----

TEST_F(ClientServeur, OrdresPoussesExecutesEtRepondus)
{
  Connecter();
  struct Cas {
    const char* nom;
    TypeInfosEchange infos;
    uint32_t valeur;
    bool traite;
    const char* reponse; // class of the answer, none when dropped
  };
  const Cas cas[] = {
      {"unique", {7, TypeGenreEchange::GE_Unique}, 4, true, "TOrdreCalcul"},
      {"échec", {7, TypeGenreEchange::GE_Unique}, 13, true, "TOrdreDeclencherException"},
      {"tous logués", {0, TypeGenreEchange::GE_TousLogues}, 5, true, "TOrdreCalcul"},
      {"autre connexion", {8, TypeGenreEchange::GE_Unique}, 6, false, nullptr},
      {"tous sauf nous", {7, TypeGenreEchange::GE_TousConnectesSauf}, 7, false, nullptr},
      {"tous sauf un autre", {9, TypeGenreEchange::GE_TousLoguesSauf}, 8, true, "TOrdreCalcul"},
      {"diffusion", {7, TypeGenreEchange::GE_Diffusion}, 9, false, nullptr},
      {"interlocuteur inconnu", {7, TypeGenreEchange::GE_Unique}, 10, false, nullptr},
  };
  for (const Cas& c : cas) {
    TOrdreCalcul::Journal().clear();
    const size_t reponses = FServeur->Nombre(CM_REPONDRE_OrdreReseau);
    TOrdreCalcul ordre(nullptr);
    ordre.SetParametreCardinal(1, c.valeur);
    ordre.SetAttendReponse(true);
    FServeur->Pousser(&ordre, c.valeur == 10 ? 55 : 1, c.infos);
    if (c.reponse) {
      ASSERT_TRUE(Attendre([&] { return FServeur->Nombre(CM_REPONDRE_OrdreReseau) == reponses + 1; })) << c.nom;
      TypeReponseOrdreReseau r;
      const QByteArray& p = FServeur->Recus.back().Parametre;
      ASSERT_TRUE(TypeReponseOrdreReseau::Lire(reinterpret_cast<const uint8_t*>(p.constData()), uint32_t(p.size()), r));
      EXPECT_EQ(r.NomClasse, QString::fromLatin1(c.reponse)) << c.nom;
    } else {
      Pomper(60);
      EXPECT_EQ(FServeur->Nombre(CM_REPONDRE_OrdreReseau), reponses) << c.nom;
    }
    EXPECT_EQ(TOrdreCalcul::Journal(), c.traite ? std::vector<uint32_t>{c.valeur} : std::vector<uint32_t>{}) << c.nom;
  }
}

TEST_F(ClientServeur, MessagesDuServeur)
{
  Connecter();
  TypeMessageStr m;
  m.Msg = QStringLiteral("Sauvegarde à 18 h");
  m.PrmCard1 = 3;
  ASSERT_EQ(
      TypeMessageStr::DepuisOctets(reinterpret_cast<const uint8_t*>(m.EnOctets().constData()), 424).Msg.VersChaine(),
      m.Msg.VersChaine());
  int recus = 0;
  bool pris = false;
  FClient->SurReceptionMessage =
      TVhClientServeur::TSurReceptionMessage::Fonction([&](TObject*, const TypeMessageStr& x) {
        ++recus;
        EXPECT_EQ(x.PrmCard1, 3u);
        return pris;
      });
  // A message not taken goes to the message box: information, the text, its caption, OK, no delay.
  std::vector<TMessageTemporise> montres;
  GestionnaireMessageAvecDelai = [&](TGenreBoiteMessage g, const QString& t, const QString& c, TBoutonsMessage b,
                                     uint32_t d) {
    montres.push_back({t, c, d, g, b});
    return bmValider;
  };
  const auto remettre = qScopeGuard([] { GestionnaireMessageAvecDelai = nullptr; });
  FServeur->Envoyer(CM_ENVOYER_MESSAGE, m.EnOctets());
  ASSERT_TRUE(Attendre([&] { return montres.size() == 1; }));
  EXPECT_EQ(montres[0].Message, QStringLiteral("Sauvegarde à 18 h"));
  EXPECT_EQ(montres[0].Titre, QStringLiteral("Message du serveur"));
  EXPECT_EQ(montres[0].Genre, TGenreBoiteMessage::gbmInformation);
  EXPECT_EQ(montres[0].Boutons, BoutonsMessage({bmValider}));
  EXPECT_EQ(montres[0].Delai, 0u);
  pris = true;
  FServeur->Envoyer(CM_ENVOYER_MESSAGE, m.EnOctets());
  FServeur->Envoyer(CM_ENVOYER_MESSAGE, m.EnOctets(), {8, TypeGenreEchange::GE_Unique}); // another connection's
  Pomper(80);
  EXPECT_EQ(recus, 2);
  EXPECT_EQ(montres.size(), 1u);
  EXPECT_TRUE(MessagesTemporisesAffiches().empty());

  // Sent ones: the text, the addressee and the time; the sender's fields stay zero.
  FClient->EnvoyerMessage(12, QStringLiteral("Réunion"));
  ASSERT_TRUE(Attendre([&] { return FServeur->Nombre(CM_ENVOYER_MESSAGE) == 1; }));
  const QByteArray& p = FServeur->Recus.back().Parametre;
  const TypeMessageStr envoye = TypeMessageStr::DepuisOctets(reinterpret_cast<const uint8_t*>(p.constData()), 424);
  EXPECT_EQ(envoye.Destinataire, 12);
  EXPECT_EQ(envoye.Msg.VersChaine(), QStringLiteral("Réunion"));
  EXPECT_EQ(envoye.Emetteur, 0);
  EXPECT_GT(envoye.Heure, 40000.0);
}

// ---- login ----

TEST_F(ClientServeur, LoginAccepte)
{
  uint8_t compteur = 0;
  DefinirSourceAleatoire([&](void* d, size_t n) {
    for (size_t i = 0; i < n; ++i) static_cast<uint8_t*>(d)[i] = uint8_t(compteur++ * 37 + 11);
  });
  std::vector<std::pair<TypeEvenementCommunicationClient, int32_t>> evenements;
  ICommuniquantReseau* communiquant = FClient.get();
  auto& evenement = FEvenements->Event<TEvenementCommunicationClient>();
  const TEvenementCommunicationClient jeton =
      evenement.Add([&](ICommuniquantReseau* c, TypeEvenementCommunicationClient e, int32_t, int32_t ident) {
        EXPECT_EQ(c, communiquant);
        evenements.push_back({e, ident});
      });
  struct Retrait {
    TMulticastEvent<TEvenementCommunicationClient>& e;
    TEvenementCommunicationClient j;
    ~Retrait() { e.Remove(j); }
  } retrait{evenement, jeton};
  Connecter();
  Identifier();
  ASSERT_TRUE(Attendre([&] { return FReponses.size() == 1; }));
  const TReponseLogin& r = FReponses[0];
  EXPECT_EQ(r.Resultat, TypeResultatReponseLogin::LoginOk);
  EXPECT_EQ(r.Genre, 2);
  EXPECT_EQ(r.IdentUtilisateur, 1234u);
  EXPECT_EQ(r.IdentEtendu, 99u);
  // The identification carries the mode first; the login request, enciphered, the profile and the status asked for.
  ASSERT_EQ(FServeur->Nombre(CM_DEMANDER_IDENTIFICATION), 1u);
  EXPECT_EQ(uint8_t(FServeur->Recus[1].Parametre[0]), 1);
  const auto login = std::find_if(FServeur->Recus.begin(), FServeur->Recus.end(),
                                  [](const auto& o) { return o.Code == CM_DEMANDER_LOGIN; });
  ASSERT_NE(login, FServeur->Recus.end());
  EXPECT_EQ(login->Parametre.toHex(), QByteArray("0000000003000000"));
  for (const TypeContexteCanal& c : FClient->Tcp()->ContextesCanal) {
    EXPECT_EQ(c.Format, 2);
    EXPECT_EQ(c.Cle.VersChaine(), QStringLiteral("clé du canal 42"));
  }
  // The users base came over the enciphered channel, then the connected user was recorded.
  EXPECT_EQ(FServeur->ClassesRecues, std::vector<QString>{QStringLiteral("TCommandeRecupererBaseUtilisateurs")});
  EXPECT_EQ(FBase->Journal, (QStringList{QStringLiteral("BASE-UTILISATEURS"), QStringLiteral("connecté 0 2 1234 99")}));
  ASSERT_FALSE(evenements.empty());
  EXPECT_EQ(evenements[0], std::make_pair(TypeEvenementCommunicationClient::ECC_CommunicationPrete, 7));

  // An explicit retrieval starts from a new, empty base and asks for the partial form.
  FBase->Journal.clear();
  EXPECT_TRUE(FClient->RecupererBaseUtilisateurs());
  EXPECT_EQ(FBase->Journal,
            (QStringList{QStringLiteral("libérer"), QStringLiteral("créer"), QStringLiteral("PARTIELLE")}));

  // The server asks for the identification again: the stored credentials go out without any screen.
  FServeur->Envoyer(CM_RECONNEXION, {});
  ASSERT_TRUE(Attendre([&] { return FServeur->Nombre(CM_DEMANDER_IDENTIFICATION) == 2; }));

  // Logout puts the channel back to plain.
  FClient->Deconnecter();
  for (const TypeContexteCanal& c : FClient->Tcp()->ContextesCanal) EXPECT_EQ(c.Format, 1);
  ASSERT_TRUE(Attendre([&] { return FServeur->Nombre(CM_DEMANDER_DECONNEXION) == 1; }));
}

TEST_F(ClientServeur, LoginRefuse)
{
  struct Cas {
    const char* nom;
    uint8_t identification, authentification, resultatLogin;
    QString motDePasse;
    TypeStatutConnection statut;
    TypeResultatReponseLogin resultat;
    bool tcpActif;
  };
  const Cas cas[] = {
      {"mot de passe refusé", 0, 3, 0, QStringLiteral("s3cret"), TypeStatutConnection::NonAutorise,
       TypeResultatReponseLogin::MotDePasseIncorrect, true},
      {"login inconnu", 4, 0, 0, QStringLiteral("s3cret"), TypeStatutConnection::NonAutorise,
       TypeResultatReponseLogin::LoginInconnu, true},
      // The identification reply does not open under the user's key: nothing more is sent.
      {"clé fausse", 0, 0, 0, QStringLiteral("faux"), TypeStatutConnection::NonAutorise,
       TypeResultatReponseLogin::MotDePasseIncorrect, false},
      {"déjà connecté", 0, 0, 2, QStringLiteral("s3cret"), TypeStatutConnection::AutoriseConsult,
       TypeResultatReponseLogin::LoginDejaConnecte, true},
  };
  for (const Cas& c : cas) {
    Liberer();
    Nouveaux();
    FBase->Journal.clear();
    FServeur->ResultatIdentification = c.identification;
    FServeur->ResultatAuthentification = c.authentification;
    FServeur->ResultatLogin = c.resultatLogin;
    FServeur->StatutLogin = uint8_t(TypeStatutConnection::AutoriseConsult);
    Connecter();
    Identifier(c.motDePasse);
    ASSERT_TRUE(Attendre([&] { return FReponses.size() == 1; })) << c.nom;
    EXPECT_EQ(FReponses[0].Statut, c.statut) << c.nom;
    EXPECT_EQ(FReponses[0].Resultat, c.resultat) << c.nom;
    EXPECT_EQ(FClient->TcpActif(), c.tcpActif) << c.nom;
    EXPECT_TRUE(FServeur->ClassesRecues.empty()) << c.nom; // no users base
    if (!c.tcpActif) {
      EXPECT_EQ(FServeur->Nombre(CM_DEMANDER_AUTHENTIFICATION), 0u) << c.nom;
    }
    for (const TypeContexteCanal& x : FClient->Tcp()->ContextesCanal)
      EXPECT_EQ(x.Format, c.resultatLogin ? 2 : 1) << c.nom;
  }
  // A login refusal still tells the connected-user service.
  EXPECT_EQ(FBase->Journal, QStringList{QStringLiteral("connecté 2 2 1234 99")});
}

TEST_F(ClientServeur, VersionDuServeur)
{
  IPtr<IInterface> info(
      Nouveau<TInformationApplication>(QStringLiteral("Kolvane"), TypeVersion::Creer({2, 3, 4, 0}))->AsIInterface());
  const bool dejaInscrite = bool(GetInformationApplication());
  if (!dejaInscrite) TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, info.get());
  TypeVersion programme;
  GetInformationApplication()->GetVersion(programme);
  auto version = [&](std::initializer_list<int> derniers) {
    std::vector<uint8_t> n(programme.Numeros.begin(), programme.Numeros.end());
    n.resize(4, 0);
    auto d = derniers.begin();
    n[2] = uint8_t(n[2] + *d++);
    n[3] = uint8_t(*d);
    return TypeVersion::Creer(TTableauOuvert<uint8_t>(n.data(), n.size()));
  };
  EXPECT_TRUE(FClient->VerifierVersionServeur(version({0, 9})));
  EXPECT_FALSE(FClient->VerifierVersionServeur(version({1, 0})));
  EXPECT_EQ(FClient->VersionServeur(), version({1, 0}));
  FClient->OnVerifierVersionServeur = TVhClient::TVerifierVersion::Fonction([](const TypeVersion&) { return true; });
  EXPECT_TRUE(FClient->VerifierVersionServeur(version({1, 0})));
  FClient->OnVerifierVersionServeur = nullptr;

  // Refused on the host record: both transports stop and the server is told why.
  Connecter();
  TypeEnvoiHostServeur host;
  host.VersionBase = TypeNetVersion::DepuisVersion(version({1, 0}));
  host.IdentProfilServeur = 5;
  FServeur->Envoyer(CM_ENVOYER_HOST, host.EnOctets());
  ASSERT_TRUE(Attendre([&] { return FServeur->Nombre(CM_DECONNEXION) == 1; }));
  EXPECT_EQ(uint8_t(FServeur->Recus.back().Parametre[0]),
            uint8_t(TypeModeDeconnexionApplicatif::MDA_VersionsIncompatibles));
  EXPECT_FALSE(FClient->TcpActif());
  EXPECT_TRUE(FClient->VersionServeur().Numeros.empty()); // emptied with TCP
  if (!dejaInscrite) TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}

// ---- request brackets ----

TEST_F(ClientServeur, CommandesRetenuesPendantUneRequete)
{
  Connecter();
  auto pousserCommande = [&](int32_t v) {
    TCommandeValeurEssai c;
    c.SetCible(&FCible);
    c.Valeur = v;
    FServeur->Pousser(&c, 1);
  };
  FClient->DebuterRequete();
  ASSERT_NE(FClient->CommandesEnAttente(), nullptr);
  pousserCommande(1);
  pousserCommande(0); // fails at replay; the next one still goes
  TOrdreCalcul ordre(nullptr);
  ordre.SetParametreCardinal(1, 4);
  FServeur->Pousser(&ordre, 1);
  pousserCommande(2);
  ASSERT_TRUE(Attendre([&] { return FClient->CommandesEnAttente()->size() == 3; }));
  EXPECT_EQ(TOrdreCalcul::Journal(), std::vector<uint32_t>{4}); // not a modification command: at once
  EXPECT_TRUE(TCommandeValeurEssai::Appliquees().empty());
  FClient->TerminerRequete();
  EXPECT_EQ(TCommandeValeurEssai::Appliquees(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(FClient->CommandesEnAttente(), nullptr);
  EXPECT_FALSE(FClient->RequeteEnCours());

  // Outside a request they are applied at once.
  pousserCommande(3);
  ASSERT_TRUE(Attendre([&] { return TCommandeValeurEssai::Appliquees().size() == 3; }));

  // A request ended by the disconnection drops what it held.
  FClient->DebuterRequete();
  pousserCommande(4);
  ASSERT_TRUE(Attendre([&] { return FClient->CommandesEnAttente()->size() == 1; }));
  FServeur->Socket->close();
  ASSERT_TRUE(Attendre([&] { return !FClient->TcpActif(); }));
  EXPECT_EQ(FClient->CommandesEnAttente(), nullptr);
  EXPECT_EQ(TCommandeValeurEssai::Appliquees().size(), 3u);
}

// ---- exclusive mode ----

TEST_F(ClientServeur, ModeExclusif)
{
  Connecter();
  std::vector<std::tuple<bool, TypeGenreProcess, int32_t, bool, uint8_t, int32_t>> changements;
  FClient->SurChangementModeExclusif = TCommunicationTcp::TOnChangementModeExclusif::Fonction(
      [&](TObject*, bool v, TypeGenreProcess g, int32_t i, bool val, uint8_t a, int32_t d) {
        changements.emplace_back(v, g, i, val, a, d);
      });
  const QByteArray change = QByteArray::fromHex("03010000") + QByteArray::fromHex("0c000000");
  FServeur->Envoyer(CM_MODE_EXCLUSIF_MODIFIE, change);
  FServeur->Envoyer(CM_MODE_EXCLUSIF_MODIFIE, change); // already set: no second event
  ASSERT_TRUE(Attendre([&] { return FClient->ModeExclusifEnCours(); }));
  Pomper(50);
  ASSERT_EQ(changements.size(), 1u);
  EXPECT_EQ(changements[0], std::make_tuple(true, TypeGenreProcess::GP_Client, 7, false, uint8_t(0), 12));
  EXPECT_FALSE(FClient->EstDisponible());

  FServeur->Envoyer(CM_VERROU_MODE_EXCLUSIF_MODIFIE, QByteArray::fromHex("0201"));
  ASSERT_TRUE(Attendre([&] { return FClient->VerrouModeExclusifActif(); }));

  std::vector<bool> reponses;
  FClient->SurReponseDemandeModeExclusif =
      TVhClient::TOnReponseModeExclusif::Fonction([&](TObject*, bool r) { reponses.push_back(r); });
  FClient->DemanderModeExclusif(4);
  ASSERT_TRUE(Attendre([&] { return FServeur->Nombre(CM_DEMANDER_MODE_EXCLUSIF) == 1; }));
  FServeur->Envoyer(CM_REPONDRE_DEM_MODE_EXCLUSIF, QByteArray(1, '\1'));
  ASSERT_TRUE(Attendre([&] { return reponses.size() == 1; }));
  EXPECT_TRUE(reponses[0]);

  // The release waits for the server's answer; the event comes before the wait ends.
  FClient->SurReponseLiberationModeExclusif = TVhClient::TOnReponseModeExclusif::Fonction([&](TObject*, bool r) {
    reponses.push_back(r);
    EXPECT_FALSE(FClient->Tcp()->Disponible);
  });
  for (char octet : {'\0', '\1'}) {
    QTimer::singleShot(30, [&] { FServeur->Envoyer(CM_REPONDRE_LIB_MODE_EXCLUSIF, QByteArray(1, octet)); });
    EXPECT_EQ(FClient->LibererModeExclusif(1, 4, true), octet != 0);
  }
  EXPECT_EQ(reponses, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(FServeur->Recus.back().Parametre.toHex(), QByteArray("0104"));

  FClient->FonctionOccupe = [] { return false; };
  FServeur->Envoyer(CM_MODE_EXCLUSIF_MODIFIE, QByteArray::fromHex("030000000c000000"));
  ASSERT_TRUE(Attendre([&] { return !FClient->ModeExclusifEnCours(); }));
  EXPECT_TRUE(FClient->EstDisponible());
  FClient->FonctionOccupe = [] { return true; };
  EXPECT_FALSE(FClient->EstDisponible());
}

// ---- ports and transports ----

TEST(VhClient, PortsSauvesEtReinitialises)
{
  TVhClientDonnees client;
  EXPECT_EQ(client.PortTcpServeur(), QString());
  EXPECT_EQ(client.PortUdpServeur(), QString());
  EXPECT_TRUE(client.ConnexionTcpAutomatique);
  client.SetPortTcpServeur(QStringLiteral("1234"));
  client.SetPortTcpServeur(QStringLiteral("5678"));
  client.SetModeSocket(1);
  EXPECT_EQ(client.PortTcpServeur(), QStringLiteral("5678"));
  client.ReinitialiserPorts();
  EXPECT_EQ(client.PortTcpServeur(), QStringLiteral("1234"));
  EXPECT_EQ(client.PortUdpServeur(), QString());
  EXPECT_EQ(client.ModeSocket(), 0);
  EXPECT_EQ(client.PortTcpLocal(), QStringLiteral("0"));
}

TEST(VhClient, ActivationRefuseeOuImpossible)
{
  TVhClientDonnees client;
  int demandes = 0;
  client.SurRequeteActivationTcp = TCommunicationIp::TSurRequete::Fonction([&](TObject*) {
    ++demandes;
    return false;
  });
  EXPECT_FALSE(client.Activer(TVhClientServeur::TransportTcp));
  EXPECT_EQ(demandes, 1);
  EXPECT_FALSE(client.EchangeEnCours());
  client.SurRequeteActivationTcp = nullptr;
  client.SetPortTcpServeur(QStringLiteral("pas-un-port"));
  EXPECT_FALSE(client.Activer(TVhClientServeur::TransportTcp));
  EXPECT_FALSE(client.TcpActif());
}

TEST(VhClient, NotificationsDeLaBaseUtilisateurs)
{
  TVhClientDonnees client;
  std::vector<std::pair<uint8_t, uint32_t>> recus;
  client.SurChangementProfilsServeurs =
      TVhClientServeur::TOnModificationBaseUtilisateurs::Fonction([&](uint8_t k, uint32_t i) {
        recus.push_back({k, i});
      });
  NotifierChangement(TypeNotifierBaseUtilisateurs::ProfilsServeurs, nullptr, 1, 42);
  NotifierChangement(TypeNotifierBaseUtilisateurs::Utilisateurs, nullptr, 2, 43);
  EXPECT_EQ(recus, (std::vector<std::pair<uint8_t, uint32_t>>{{1, 42}}));
}

} // namespace

// Every order the server pushes is put to the client's authorisation first, with the connection, the class name,
// the special authorisations and the interlocutor of its frame; a refused order is neither processed nor answered.
TEST_F(ClientServeur, OrdresPoussesSoumisALAutorisation)
{
  Connecter();
  struct Appel {
    int32_t connexion;
    QString nom;
    uint32_t autorisations, interlocuteur;
    bool operator==(const Appel&) const = default;
  };
  std::vector<Appel> appels;
  bool autoriser = false;
  FClient->SurTraitementOrdreReseauAutorise = TVhClientServeur::TSurTraitementOrdreReseauAutorise::Fonction(
      [&](int32_t c, const QString& n, uint32_t a, uint32_t i) {
        appels.push_back({c, n, a, i});
        return autoriser;
      });
  for (const bool autorise : {false, true}) {
    autoriser = autorise;
    appels.clear();
    TOrdreCalcul::Journal().clear();
    const size_t reponses = FServeur->Nombre(CM_REPONDRE_OrdreReseau);
    TOrdreCalcul ordre(nullptr);
    ordre.SetParametreCardinal(1, 4);
    ordre.SetAttendReponse(true);
    auto f = FormatterMemoire();
    f->EcrireObjet(static_cast<TObject*>(&ordre), TFSModeRequete::Classe());
    TypeEnvoiOrdreReseau envoi;
    envoi.Infos = {FServeur->Ident, TypeGenreEchange::GE_Unique};
    envoi.NomClasse = ordre.ClassName();
    envoi.AutorisationsSpeciales = 0x2A;
    envoi.Interlocuteur = 1;
    envoi.Ordre = OctetsMemoire(*f);
    FServeur->EnvoyerOrdreReseau(envoi.Infos, envoi);
    if (autorise) {
      ASSERT_TRUE(Attendre([&] { return FServeur->Nombre(CM_REPONDRE_OrdreReseau) == reponses + 1; }));
      EXPECT_EQ(TOrdreCalcul::Journal(), std::vector<uint32_t>{4});
    } else {
      ASSERT_TRUE(Attendre([&] { return !appels.empty(); }));
      Pomper(60);
      EXPECT_EQ(FServeur->Nombre(CM_REPONDRE_OrdreReseau), reponses);
      EXPECT_TRUE(TOrdreCalcul::Journal().empty());
    }
    EXPECT_EQ(appels, (std::vector<Appel>{{FServeur->Ident, QStringLiteral("TOrdreCalcul"), 0x2A, 1}})) << autorise;
  }
}

// A server that answers the discovery is listed, and a server's connection is accepted, only when the client's
// request event allows it; without a handler both are allowed.
TEST(VhClient, ConnexionDesServeursDemandee)
{
  TVhClientDonnees client;
  std::vector<std::pair<TObject*, TypeAdresseDistant>> demandes;
  bool accepter = false;
  client.SurRequeteConnexionServeur =
      TCommunicationIp::TSurRequeteConnexion::Fonction([&](TObject* s, const TypeAdresseDistant& a) {
        demandes.push_back({s, a});
        return accepter;
      });
  const TypeAdresseDistant premier = AdresseDistantIPv4(QHostAddress(0x0A000001u), 5000);
  const TypeAdresseDistant second = AdresseDistantIPv4(QHostAddress(0x0A000002u), 5000);
  std::shared_ptr<TBufferDynamique> buffer;
  TypeContexteCanal* contexte = nullptr;
  EXPECT_FALSE(client.Udp()->DonneesConnexion(premier, 1, buffer, contexte));
  EXPECT_FALSE(client.Tcp()->AccepterConnexion(premier));
  accepter = true;
  EXPECT_TRUE(client.Udp()->DonneesConnexion(second, 1, buffer, contexte));
  using Demande = std::pair<TObject*, TypeAdresseDistant>;
  EXPECT_EQ(demandes, (std::vector<Demande>{{client.Udp(), premier}, {client.Tcp(), premier}, {client.Udp(), second}}));
  client.SurRequeteConnexionServeur = nullptr;
  EXPECT_TRUE(client.Udp()->DonneesConnexion(premier, 1, buffer, contexte));
  EXPECT_TRUE(client.Tcp()->AccepterConnexion(second));
}

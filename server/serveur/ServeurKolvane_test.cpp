#include "server/serveur/ServeurKolvane.h"
#include "core/testing/Essais.h"
#include "net/format/CommandeModification.h"
#include "net/format/CommandesComposites.h"
#include "net/platform/Cryptage.h"
#include "net/platform/Type_LoginCrypte.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include "net/remote/NetInvocateurService.h"
#include "net/remote/OrdreInvocationService.h"
#include "net/testing/ServiceEssai.h"
#include "net/transport/Chiffreur.h"
#include "net/transport/CommunicationTcpClient.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::serveur;
using kol::essai::Attendre;
using kol::essai::Pomper;

namespace {

using S = TypeStatutConnection;
using R = TypeResultatReponseLogin;

struct TRecu {
  uint32_t Code;
  TypeInfosEchange Infos;
  QByteArray Parametre;
};

// A raw client: the client's TCP component with the server's orders registered at the sizes the client accepts,
// every order noted, and the login exchange driven step by step.
class TClientBrut {
public:
  explicit TClientBrut(uint16_t port)
  {
    // Local accounts: the extended credentials are empty blocks.
    Etendu = EcrireLoginCrypte({});
    MotDePasseEtendu = EcrireMotDePasseCrypte({});
    Tcp.AdresseServeur = QStringLiteral("127.0.0.1");
    Tcp.PortServeur = QString::number(port);
    const struct {
      uint32_t code;
      uint32_t min, max;
    } ordres[] = {{CM_RECONNEXION, 0, 0},
                  {CM_REPONDRE_IDENTIFICATION, 82, 582},
                  {CM_REPONDRE_AUTHENTIFICATION, 174, 674},
                  {CM_REPONDRE_LOGIN, 2, 2},
                  {CM_REPONDRE_DEM_MODE_EXCLUSIF, 1, 1},
                  {CM_REPONDRE_LIB_MODE_EXCLUSIF, 1, 1},
                  {CM_MODE_EXCLUSIF_MODIFIE, 8, 8},
                  {CM_VERROU_MODE_EXCLUSIF_MODIFIE, 2, 2},
                  {CM_ENVOYER_MESSAGE, 424, 424}};
    for (const auto& o : ordres)
      Tcp.AjouterOrdre(o.code, QStringLiteral("CM_%1").arg(o.code, 0, 16),
                       TypeTraitementOrdre::Fonction([this](const TypeAdresseDistant&, const TypeInfosEchange& i,
                                                            uint32_t c, const uint8_t* p, uint32_t t) {
                         Recus.push_back({c, i, QByteArray(reinterpret_cast<const char*>(p), qsizetype(t))});
                         if (c == CM_REPONDRE_LIB_MODE_EXCLUSIF) Tcp.TerminerAttente(p[0] != 0);
                         return true;
                       }),
                       o.max, o.min);
    Tcp.SurOrdreReseau = TCommunicationIp::TSurOrdreReseau::Fonction(
        [this](TObject*, const TypeAdresseDistant&, uint32_t t, const uint8_t* o, uint32_t, uint32_t,
               const QString& nom, const TypeInfosEchange& i) {
          Ordres.push_back({nom, i, QByteArray(reinterpret_cast<const char*>(o), qsizetype(t))});
        });
    Tcp.SurReponseOrdreReseau = TCommunicationIp::TSurReponseOrdreReseau::Fonction(
        [this](const TypeInfosEchange&, const QString& nom, uint32_t t, const uint8_t* o) {
          Reponses.push_back({nom, {}, QByteArray(reinterpret_cast<const char*>(o), qsizetype(t))});
        });
    Tcp.SurMauvaisFormatEchangeDonnees = TCommunicationIp::TSurMauvaisFormat::Fonction(
        [this](const TypeAdresseDistant&, const QString&, const QString& r) { Rapports.push_back(r); });
    Tcp.SurReceptionHostServeur =
        TCommunicationIp::TSurReceptionHostServeur::Fonction([this](TObject*, int32_t, const TypeEnvoiHostServeur& h) {
          Hosts.push_back(h);
          return true;
        });
    Tcp.SurDebutRequete =
        TCommunicationTcpClient::TSurRequete::Fonction([this](TObject*, int32_t) { Requetes += "D"; });
    Tcp.SurFinRequete = TCommunicationTcpClient::TSurRequete::Fonction([this](TObject*, int32_t) { Requetes += "F"; });
    Tcp.RemplirHostClient = TCommunicationIp::TRemplirHostClient::Fonction(
        [](TObject*, int32_t, TypeEnvoiHostClient& h) { h.Host = QStringLiteral("poste-essai"); });
    Tcp.OnDeconnexionApplicatif = TCommunicationTcp::TSurDeconnexionApplicatif::Fonction(
        [this](TObject*, int32_t, TypeModeDeconnexionApplicatif c, double) { Causes.push_back(c); });
    Tcp.SurChangementTraitementLongEnCours = TCommunicationTcp::TOnChangementTraitementLongEnCours::Fonction(
        [this](TObject*, bool v, TypeGenreProcess, int32_t) { TraitementsLongs.push_back(v); });
  }
  ~TClientBrut() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  bool Connecter()
  {
    return Tcp.Activer() && Attendre([&] { return Tcp.IdentConnexion != 0 && !Hosts.empty(); });
  }
  const TRecu* Dernier(uint32_t code) const
  {
    for (auto it = Recus.rbegin(); it != Recus.rend(); ++it)
      if (it->Code == code) return &*it;
    return nullptr;
  }
  size_t Nombre(uint32_t code) const
  {
    return size_t(std::count_if(Recus.begin(), Recus.end(), [code](const TRecu& r) { return r.Code == code; }));
  }
  bool AttendreOrdre(uint32_t code, size_t nombre = 1)
  {
    return Attendre([&] { return Nombre(code) >= nombre; });
  }

  void Identifier(const QString& login)
  {
    Login = EcrireLoginCrypte(login);
    Tcp.DemanderIdentification(0, Login, Etendu);
  }
  // The identification result (-1: no answer).
  int Identification(const QString& login)
  {
    const size_t avant = Nombre(CM_REPONDRE_IDENTIFICATION);
    Identifier(login);
    if (!AttendreOrdre(CM_REPONDRE_IDENTIFICATION, avant + 1)) return -1;
    return uint8_t(Dernier(CM_REPONDRE_IDENTIFICATION)->Parametre[80]);
  }
  // The authentication result; on acceptance the channel is enciphered as the client does.
  int Authentification(const QString& motDePasse)
  {
    const QByteArray& id = Dernier(CM_REPONDRE_IDENTIFICATION)->Parametre;
    MotDePasse = EcrireMotDePasseCrypte(motDePasse);
    TChiffreurClientServeur chiffreur(Login, MotDePasse, Etendu, MotDePasseEtendu);
    std::array<uint8_t, 16> secret{};
    const QByteArray ouvert = [&] {
      try {
        return chiffreur.Dechiffrer(id.mid(82));
      } catch (const Exception&) {
        return QByteArray(16, '\0');
      }
    }();
    std::memcpy(secret.data(), ouvert.constData(), 16);
    const size_t avant = Nombre(CM_REPONDRE_AUTHENTIFICATION);
    Tcp.DemanderAuthentification(secret, Login, MotDePasse, Etendu, MotDePasseEtendu);
    if (!AttendreOrdre(CM_REPONDRE_AUTHENTIFICATION, avant + 1)) return -1;
    const QByteArray& p = Dernier(CM_REPONDRE_AUTHENTIFICATION)->Parametre;
    if (p[0] != 0) return uint8_t(p[0]);
    TypeChaineCourte60 cle;
    CleDechiffree = false;
    try {
      const QByteArray clair = chiffreur.Dechiffrer(p.mid(172, qFromLittleEndian<uint32_t>(p.constData() + 168)));
      cle.LireOctets(reinterpret_cast<const uint8_t*>(clair.constData()));
      CleDechiffree = true;
    } catch (const Exception&) {}
    for (TypeContexteCanal& c : Tcp.ContextesCanal) {
      c.Format = 2;
      c.Cle = cle;
    }
    return 0;
  }
  // Status granted and result, or empty when no answer came.
  QByteArray Loguer(S statut, uint32_t profil = 0)
  {
    const size_t avant = Nombre(CM_REPONDRE_LOGIN);
    Tcp.DemanderLogin(profil, uint8_t(statut));
    if (!AttendreOrdre(CM_REPONDRE_LOGIN, avant + 1)) return {};
    return Dernier(CM_REPONDRE_LOGIN)->Parametre;
  }
  bool Complet(const QString& login, const QString& motDePasse, S statut = S::DemandeModif)
  {
    return Identification(login) == 0 && Authentification(motDePasse) == 0 &&
           Loguer(statut).mid(1) == QByteArray(1, '\0');
  }
  // The bytes sent.
  QByteArray EnvoyerOrdre(TOrdreReseau* ordre, uint32_t interlocuteur = 0)
  {
    auto f = FormatterMemoire({}, nullptr);
    f->EcrireObjet(static_cast<TObject*>(ordre), TFSModeRequete::Classe());
    TypeEnvoiOrdreReseau e;
    e.Infos = Tcp.InfosConnexion(0);
    e.NomClasse = ordre->ClassName();
    e.Interlocuteur = interlocuteur;
    e.Ordre = OctetsMemoire(*f);
    Tcp.EnvoyerOrdreReseau(e.Infos, e);
    return e.Ordre;
  }

  struct TOrdreRecu {
    QString Classe;
    TypeInfosEchange Infos;
    QByteArray Octets;
  };
  TCommunicationTcpClient Tcp;
  std::vector<TRecu> Recus;
  std::vector<TOrdreRecu> Ordres;
  std::vector<TOrdreRecu> Reponses;
  std::vector<QString> Rapports;
  std::vector<TypeEnvoiHostServeur> Hosts;
  std::vector<TypeModeDeconnexionApplicatif> Causes;
  std::vector<bool> TraitementsLongs;
  TypeLoginCrypte Login, Etendu;
  TypeMotDePasseCrypte MotDePasse, MotDePasseEtendu;
  bool CleDechiffree = false;
  QString Requetes;
};

class Serveur : public ::testing::Test {
protected:
  void SetUp() override
  {
    DefinirAdresseDiffusionUdp(QStringLiteral("127.255.255.255"));
    TUtilisateursServeur u;
    u.Ajouter(QStringLiteral("dupont"), QStringLiteral("s3cret"));
    u.Ajouter(QStringLiteral("martin"), QStringLiteral("autre"));
    u.Ajouter(QStringLiteral("durand"), QStringLiteral("encore"));
    TOptionsServeur o;
    o.Version = TypeVersion::Creer({2, 3, 4, 0});
    o.IdentifiantBase = QStringLiteral("base-1");
    o.IdentProfilServeur = 5;
    FServeur = std::make_unique<TServeurKolvane>(o, std::move(u));
    FServeur->Journal = [this](const QString& l) { FJournal.push_back(l); };
    FServeur->Demarrer();
  }
  void TearDown() override
  {
    FClients.clear();
    FServeur.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  TClientBrut& Client()
  {
    FClients.push_back(std::make_unique<TClientBrut>(FServeur->Port()));
    return *FClients.back();
  }
  TClientBrut& Connecte()
  {
    TClientBrut& c = Client();
    EXPECT_TRUE(c.Connecter());
    return c;
  }
  TClientBrut& Logue(const QString& login, const QString& mdp, S statut = S::DemandeModif)
  {
    TClientBrut& c = Connecte();
    EXPECT_TRUE(c.Complet(login, mdp, statut)) << login.toStdString();
    return c;
  }

  std::unique_ptr<TServeurKolvane> FServeur;
  std::vector<std::unique_ptr<TClientBrut>> FClients;
  std::vector<QString> FJournal;
};

TEST_F(Serveur, DecouverteParUdp)
{
  TCommunicationUdpClient udp;
  udp.PortServeur = QString::number(FServeur->Port());
  udp.DelaiPresence = 200;
  std::vector<int32_t> retires;
  udp.SurDeconnexion = TCommunicationIp::TSurDeconnexion::Fonction([&](int32_t i, int32_t) { retires.push_back(i); });
  ASSERT_TRUE(udp.Activer());
  TypeServeurIP s;
  ASSERT_TRUE(Attendre([&] {
    const auto numeros = udp.Serveurs().FIndexAffichage->ListeNumeros();
    if (numeros.size() != 1) return false;
    udp.Serveurs().LireArticle(numeros[0], s);
    return s.Visible;
  }));
  EXPECT_EQ(s.PortTCPEcoute, FServeur->Port());
  EXPECT_EQ(s.Fichier.VersChaine(), QStringLiteral("Kolvane"));
  EXPECT_EQ(s.IdentifiantBase.VersChaine(), QStringLiteral("base-1"));
  EXPECT_EQ(s.VersionBase.VersVersion().EnChaine(), QStringLiteral("2.3.4.0"));

  // The server stops: discovering peers hear it and forget it at once.
  FServeur->Arreter();
  ASSERT_TRUE(Attendre([&] { return !retires.empty(); }));
  EXPECT_EQ(udp.Serveurs().NombreArticles(), 0u);
  udp.Desactiver();
}

TEST_F(Serveur, NumerosDeConnexionEtHotes)
{
  TClientBrut& a = Connecte();
  TClientBrut& b = Connecte();
  EXPECT_EQ(a.Tcp.IdentConnexion, 1);
  EXPECT_EQ(b.Tcp.IdentConnexion, 2);
  // Each client's host record is answered with the server's, whose version the client checks.
  ASSERT_EQ(a.Hosts.size(), 1u);
  EXPECT_EQ(a.Hosts[0].PortTCP, FServeur->Port());
  EXPECT_EQ(a.Hosts[0].VersionBase.VersVersion().EnChaine(), QStringLiteral("2.3.4.0"));
  EXPECT_EQ(a.Hosts[0].IdentProfilServeur, 5u);
  ASSERT_TRUE(Attendre([&] { return FServeur->Connexion(1)->HostRecu; }));
  EXPECT_EQ(FServeur->Connexion(1)->HostClient.Host.VersChaine(), QStringLiteral("poste-essai"));

  // A client refusing the version says so: the server notes the cause and lets the connection go.
  a.Tcp.Desactiver(uint8_t(TypeModeDeconnexionApplicatif::MDA_VersionsIncompatibles), true);
  ASSERT_TRUE(Attendre([&] { return FServeur->Connexions() == std::vector<int32_t>{2}; }));
  ASSERT_FALSE(FJournal.empty());
  EXPECT_EQ(FJournal.back(), QStringLiteral("Déconnexion de la connexion n° 1, cause 5"));

  // The host record again on request.
  b.Tcp.DemanderHost(b.Tcp.InfosConnexion(0));
  ASSERT_TRUE(Attendre([&] { return b.Hosts.size() == 2; }));
}

TEST_F(Serveur, ResultatsDuLogin)
{
  struct Cas {
    const char* nom;
    QString login, motDePasse;
    S statut;
    uint32_t profil;
    const char* script;
    int identification, authentification;
    QByteArray reponse; // granted status, result
  };
  const Cas cas[] = {
      {"modification", "dupont", "s3cret", S::DemandeModif, 0, "", 0, 0, QByteArray::fromHex("0000")},
      {"restreinte", "dupont", "s3cret", S::DemandeModifRestreinte, 5, "", 0, 0, QByteArray::fromHex("0100")},
      {"consultation", "dupont", "s3cret", S::DemandeConsult, 0, "", 0, 0, QByteArray::fromHex("0200")},
      {"invité", "dupont", "s3cret", S::DemandeInvite, 0, "", 0, 0, QByteArray::fromHex("0200")},
      {"login inconnu", "inconnu", "", S::DemandeModif, 0, "", 4, -1, {}},
      {"mot de passe", "dupont", "s3cret!", S::DemandeModif, 0, "", 0, 3, {}},
      // The client's blocks hold the login trimmed and upper-cased, the password upper-cased.
      {"autre casse", " DuPont", "S3Cret", S::DemandeModif, 0, "", 0, 0, QByteArray::fromHex("0000")},
      {"groupe inconnu", "dupont", "s3cret", S::DemandeModif, 7, "", 0, 0, QByteArray::fromHex("0605")},
      {"statut non demandable", "dupont", "s3cret", S::AutoriseModif, 0, "", 0, 0, QByteArray::fromHex("0608")},
      {"login déjà connecté", "dupont", "s3cret", S::DemandeModif, 0, "resultat-login 2", 0, 0,
       QByteArray::fromHex("0602")},
      {"internet interdit", "dupont", "s3cret", S::DemandeModif, 0, "resultat-login 7 apres 40001", 0, 0,
       QByteArray::fromHex("0607")},
  };
  for (const Cas& c : cas) {
    FServeur->Script = TScriptServeur::DepuisTexte(QString::fromUtf8(c.script));
    TClientBrut& client = Connecte();
    ASSERT_EQ(client.Identification(c.login), c.identification) << c.nom;
    if (c.identification != 0) continue;
    ASSERT_EQ(client.Authentification(c.motDePasse), c.authentification) << c.nom;
    if (c.authentification != 0) continue;
    EXPECT_EQ(client.Loguer(c.statut, c.profil).toHex(), c.reponse.toHex()) << c.nom;
    EXPECT_EQ(FServeur->Connexion(client.Tcp.IdentConnexion)->Logue, c.reponse[1] == 0) << c.nom;
    client.Tcp.DemanderDeconnexion();
    InitialiserContextesCanal(client.Tcp.ContextesCanal);
  }
}

TEST_F(Serveur, UtilisateurDejaLogueEtDeconnexion)
{
  TClientBrut& a = Logue(QStringLiteral("dupont"), QStringLiteral("s3cret"));
  TClientBrut& b = Connecte();
  ASSERT_EQ(b.Identification(QStringLiteral("dupont")), 0);
  ASSERT_EQ(b.Authentification(QStringLiteral("s3cret")), 0);
  EXPECT_EQ(b.Loguer(S::DemandeModif).toHex(), QByteArray("0601"));

  // Logout: the channel goes back to plain on both sides; the user may then log in elsewhere.
  a.Tcp.DemanderDeconnexion();
  InitialiserContextesCanal(a.Tcp.ContextesCanal);
  ASSERT_TRUE(Attendre([&] { return !FServeur->Connexion(1)->Logue; }));
  EXPECT_EQ(FServeur->Connexion(1)->Contextes[0].Format, 1);
  // The refusal did not undo b's authentication.
  EXPECT_EQ(b.Loguer(S::DemandeModif).toHex(), QByteArray("0000"));
}

TEST_F(Serveur, Reconnexion)
{
  TClientBrut& a = Logue(QStringLiteral("dupont"), QStringLiteral("s3cret"));
  FServeur->DemanderReconnexion(a.Tcp.IdentConnexion);
  ASSERT_TRUE(a.AttendreOrdre(CM_RECONNEXION));
  // The client runs the exchange again on its enciphered channel; the new key replaces the old one.
  const QString ancienne = FServeur->Connexion(1)->Contextes[0].Cle.VersChaine();
  EXPECT_TRUE(a.Complet(QStringLiteral("dupont"), QStringLiteral("s3cret")));
  EXPECT_NE(FServeur->Connexion(1)->Contextes[0].Cle.VersChaine(), ancienne);
  EXPECT_TRUE(a.Rapports.empty());
}

// A channel over the raw client for the remote-call machinery: sends, waits for the answer, reads it back.
class TCanalBrut : public TObjetInterfacable, public virtual ICommuniquantReseau {
  KOL_CLASSE(TCanalBrut, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ICommuniquantReseau)
  explicit TCanalBrut(TClientBrut& c) : TObjetInterfacable(true), FClient(c) {}
  void EnvoyerOrdreReseauSynchrone(uint8_t, const TypeInfosEchange&, IPtr<IResultat>& resultat, uint32_t,
                                   TOrdreReseau* ordre) override
  {
    resultat.reset();
    const size_t avant = FClient.Reponses.size();
    FClient.EnvoyerOrdre(ordre);
    if (!Attendre([&] { return FClient.Reponses.size() > avant; })) throw Exception(QStringLiteral("pas de réponse"));
    const auto& r = FClient.Reponses.back();
    auto f = FormatterMemoire(r.Octets, essai::ContexteDe(ordre->Interlocuteur()).get());
    IPtr<IMetaInfo> mi;
    f->LireMetaInfo(mi);
    if (mi && r.Classe == ordre->ClassName()) {
      TFSModeReponse::Classe()->Deserialiser(ordre->AsIInterface(), f.get());
      resultat = ordre->GetResultatTraiter();
      return;
    }
    f->Flux()->seek(0);
    Possede<TObject> autre(f->LireObjet(TFSModeReponse::Classe(), TOrdreReseau::Classe()));
    IPtr<IResultat> x;
    if (auto* o = dynamic_cast<TOrdreReseau*>(autre.get())) o->TraiterLocalement(x);
  }
  void EnvoyerOrdreReseauAsynchrone(uint8_t, const TypeInfosEchange&, IPtr<IResultat>& resultat, uint32_t,
                                    TOrdreReseau* ordre) override
  {
    resultat.reset();
    FClient.EnvoyerOrdre(ordre);
  }
  bool UdpActif() override { return false; }
  bool TcpActif() override { return FClient.Tcp.Actif; }
  bool ModeExclusifEnCours() override { return false; }

private:
  TClientBrut& FClient;
};

TEST_F(Serveur, OrdresReseau)
{
  essai::TServiceEssai* service = Nouveau<essai::TServiceEssai>();
  IPtr<essai::IServiceEssai> ref(static_cast<essai::IServiceEssai*>(service));
  RecenserInterfaceDistante(essai::IServiceEssai::DeclarationDistante());
  RecenserProxy(FServeur->Proxies(), essai::IServiceEssai::IID,
                TProxyAutoServiceInvocable::Pour<essai::IServiceEssai>(), service->AsIInterface(), 0xFFFFFFFFu);

  // Before login, orders are not processed.
  TClientBrut& a = Connecte();
  TCommandeTestConnexion test(nullptr);
  test.SetAttendReponse(true);
  a.EnvoyerOrdre(&test);
  Pomper(100);
  EXPECT_TRUE(a.Reponses.empty());

  TClientBrut& b = Logue(QStringLiteral("dupont"), QStringLiteral("s3cret"));
  test.SetTaille(4000);
  b.EnvoyerOrdre(&test);
  ASSERT_TRUE(Attendre([&] { return b.Reponses.size() == 1; }));
  EXPECT_EQ(b.Reponses[0].Classe, QStringLiteral("TCommandeTestConnexion"));

  // Remote calls through the proxies the server hands out.
  auto* canal = Nouveau<TCanalBrut>(b);
  IPtr<ICommuniquantReseau> refCanal(static_cast<ICommuniquantReseau*>(canal));
  TMulticastEventsManager evenements;
  IPtr<IInterlocuteur> interlocuteur;
  CreerInterlocuteurServeur(2, {refCanal}, interlocuteur, &evenements, 0);
  interlocuteur->SetContexte(NouvelleInterface<IContexteSerialisation, TContexteSerialisation>().identite());
  TListeProxiesServicesInvocables* liste = interlocuteur->ListeProxies();
  ASSERT_NE(liste, nullptr);
  IPtr<essai::IServiceEssai> distant = ServiceDe<essai::IServiceEssai>(*liste);
  ASSERT_TRUE(distant);
  EXPECT_EQ(distant->Ajouter(20, 22), 42);
  EXPECT_EQ(essai::MessageDe([&] { distant->Echouer(QStringLiteral("refusé")); }), QStringLiteral("refusé"));
  EXPECT_EQ(service->Journal, QStringList{QStringLiteral("Ajouter 20 22")});
  dynamic_cast<TInterlocuteurServeur*>(interlocuteur.get())->OublierProxiesDistants();
  interlocuteur.reset();
  FServeur->Proxies().Vider();
}

TEST_F(Serveur, CommandesPousseesEtRelayees)
{
  TClientBrut& a = Logue(QStringLiteral("dupont"), QStringLiteral("s3cret"));
  TClientBrut& b = Logue(QStringLiteral("martin"), QStringLiteral("autre"));
  TClientBrut& c = Logue(QStringLiteral("durand"), QStringLiteral("encore"));
  TClientBrut& nonLogue = Connecte();
  TNotificationsReseau notifications(nullptr);
  notifications.AjouterCommande(new TCommandeTestConnexion(nullptr));
  struct Cas {
    const char* nom;
    TypeInfosEchange infos;
    std::vector<int> recoivent; // a, b, c, not logged in
  };
  const Cas cas[] = {
      {"à un", {2, TypeGenreEchange::GE_Unique}, {0, 1, 0, 0}},
      {"aux logués", {0, TypeGenreEchange::GE_TousLogues}, {1, 1, 1, 0}},
      {"aux connectés", {0, TypeGenreEchange::GE_TousConnectes}, {1, 1, 1, 1}},
      {"à tous sauf un", {3, TypeGenreEchange::GE_TousLoguesSauf}, {1, 1, 0, 0}},
  };
  TClientBrut* clients[] = {&a, &b, &c, &nonLogue};
  for (const Cas& x : cas) {
    for (TClientBrut* k : clients) k->Ordres.clear();
    ASSERT_TRUE(FServeur->PousserOrdre(&notifications, x.infos));
    Pomper(100);
    for (int i = 0; i < 4; ++i) {
      ASSERT_EQ(int(clients[i]->Ordres.size()), x.recoivent[size_t(i)]) << x.nom << ' ' << i;
      if (x.recoivent[size_t(i)] == 0) continue;
      EXPECT_EQ(clients[i]->Ordres[0].Classe, QStringLiteral("TNotificationsReseau")) << x.nom;
      EXPECT_EQ(clients[i]->Ordres[0].Infos, x.infos) << x.nom;
    }
  }
  // What a client sends to notify the others goes to every other logged-in client, as it came.
  for (TClientBrut* k : clients) k->Ordres.clear();
  const QByteArray envoye = a.EnvoyerOrdre(&notifications);
  ASSERT_TRUE(Attendre([&] { return b.Ordres.size() == 1 && c.Ordres.size() == 1; }));
  Pomper(50);
  EXPECT_TRUE(a.Ordres.empty());
  EXPECT_TRUE(nonLogue.Ordres.empty());
  EXPECT_EQ(b.Ordres[0].Infos, (TypeInfosEchange{1, TypeGenreEchange::GE_TousLoguesSauf}));
  EXPECT_EQ(b.Ordres[0].Octets, envoye);

  // Article and parameter commands are relayed as they came (the server holds no base to read them against);
  // another order is processed by the server and goes nowhere else.
  const struct {
    QString classe;
    bool relayee;
  } relais[] = {{QStringLiteral("TCommandeModificationArticle"), true},
                {QStringLiteral("TCommandeModificationParametreBase"), true},
                {QStringLiteral("TCommandeTestConnexion"), false}};
  for (const auto& r : relais) {
    for (TClientBrut* k : clients) k->Ordres.clear();
    TypeEnvoiOrdreReseau e;
    e.Infos = c.Tcp.InfosConnexion(0);
    e.NomClasse = r.classe;
    e.Interlocuteur = 4;
    e.Ordre = QByteArrayLiteral("\x01octets d'une commande");
    c.Tcp.EnvoyerOrdreReseau(e.Infos, e);
    Pomper(100);
    ASSERT_EQ(a.Ordres.size(), r.relayee ? 1u : 0u) << r.classe.toStdString();
    EXPECT_EQ(b.Ordres.size(), a.Ordres.size());
    EXPECT_TRUE(c.Ordres.empty());
    if (!r.relayee) continue;
    EXPECT_EQ(a.Ordres[0].Classe, r.classe);
    EXPECT_EQ(a.Ordres[0].Octets, e.Ordre);
    EXPECT_EQ(a.Ordres[0].Infos, (TypeInfosEchange{3, TypeGenreEchange::GE_TousLoguesSauf}));
  }
}

TEST_F(Serveur, ModeExclusif)
{
  TClientBrut& a = Logue(QStringLiteral("dupont"), QStringLiteral("s3cret"));
  TClientBrut& b = Logue(QStringLiteral("martin"), QStringLiteral("autre"));
  TClientBrut& lecteur = Logue(QStringLiteral("durand"), QStringLiteral("encore"), S::DemandeConsult);

  // Reading users may not take the base.
  lecteur.Tcp.DemanderModeExclusif(1);
  ASSERT_TRUE(lecteur.AttendreOrdre(CM_REPONDRE_DEM_MODE_EXCLUSIF));
  EXPECT_EQ(lecteur.Dernier(CM_REPONDRE_DEM_MODE_EXCLUSIF)->Parametre, QByteArray(1, '\0'));

  a.Tcp.DemanderModeExclusif(1);
  ASSERT_TRUE(a.AttendreOrdre(CM_MODE_EXCLUSIF_MODIFIE));
  EXPECT_EQ(a.Dernier(CM_REPONDRE_DEM_MODE_EXCLUSIF)->Parametre, QByteArray(1, '\1'));
  // The holder's own flag; for the others, the server's flag and its lock; all name the holder.
  EXPECT_EQ(a.Dernier(CM_MODE_EXCLUSIF_MODIFIE)->Parametre.toHex(), QByteArray("0301000001000000"));
  ASSERT_TRUE(b.AttendreOrdre(CM_VERROU_MODE_EXCLUSIF_MODIFIE));
  EXPECT_EQ(b.Dernier(CM_MODE_EXCLUSIF_MODIFIE)->Parametre.toHex(), QByteArray("0201000001000000"));
  EXPECT_EQ(b.Dernier(CM_MODE_EXCLUSIF_MODIFIE)->Infos, (TypeInfosEchange{1, TypeGenreEchange::GE_TousLoguesSauf}));
  EXPECT_EQ(b.Dernier(CM_VERROU_MODE_EXCLUSIF_MODIFIE)->Parametre.toHex(), QByteArray("0201"));
  EXPECT_EQ(FServeur->DetenteurModeExclusif(), 1);

  // Taken: refused to another; a newcomer asking for modification gets consultation and learns the state.
  b.Tcp.DemanderModeExclusif(1);
  ASSERT_TRUE(b.AttendreOrdre(CM_REPONDRE_DEM_MODE_EXCLUSIF));
  EXPECT_EQ(b.Dernier(CM_REPONDRE_DEM_MODE_EXCLUSIF)->Parametre, QByteArray(1, '\0'));
  TClientBrut& nouveau = Connecte();
  ASSERT_EQ(nouveau.Identification(QStringLiteral("durand")), 0);
  ASSERT_EQ(nouveau.Authentification(QStringLiteral("encore")), 0);
  lecteur.Tcp.DemanderDeconnexion();
  InitialiserContextesCanal(lecteur.Tcp.ContextesCanal);
  Pomper(50);
  EXPECT_EQ(nouveau.Loguer(S::DemandeModif).toHex(), QByteArray("0200"));
  ASSERT_TRUE(nouveau.AttendreOrdre(CM_VERROU_MODE_EXCLUSIF_MODIFIE));
  EXPECT_EQ(nouveau.Dernier(CM_MODE_EXCLUSIF_MODIFIE)->Parametre.toHex(), QByteArray("0201000001000000"));

  // Release with validation: the change first, then the answer that ends the holder's wait.
  EXPECT_TRUE(a.Tcp.LibererModeExclusif(1, 1, true));
  EXPECT_EQ(a.Dernier(CM_MODE_EXCLUSIF_MODIFIE)->Parametre.toHex(), QByteArray("0300010001000000"));
  ASSERT_TRUE(b.AttendreOrdre(CM_MODE_EXCLUSIF_MODIFIE, 2));
  EXPECT_EQ(b.Dernier(CM_MODE_EXCLUSIF_MODIFIE)->Parametre.toHex(), QByteArray("0200010001000000"));
  EXPECT_EQ(b.Dernier(CM_VERROU_MODE_EXCLUSIF_MODIFIE)->Parametre.toHex(), QByteArray("0200"));
  EXPECT_FALSE(b.Tcp.LibererModeExclusif(0, 1, true)); // not the holder

  // A holder that goes away releases the base, the others hear why.
  b.Tcp.DemanderModeExclusif(2);
  ASSERT_TRUE(a.AttendreOrdre(CM_MODE_EXCLUSIF_MODIFIE, 3));
  b.Tcp.Desactiver(0, true);
  ASSERT_TRUE(a.AttendreOrdre(CM_MODE_EXCLUSIF_MODIFIE, 4));
  EXPECT_EQ(a.Dernier(CM_MODE_EXCLUSIF_MODIFIE)->Parametre.toHex(), QByteArray("0200000102000000"));
  EXPECT_EQ(FServeur->DetenteurModeExclusif(), 0);
}

TEST_F(Serveur, TraitementLong)
{
  TClientBrut& a = Logue(QStringLiteral("dupont"), QStringLiteral("s3cret"));
  TClientBrut& b = Logue(QStringLiteral("martin"), QStringLiteral("autre"));
  EXPECT_EQ(a.Tcp.SignalerTraitementLong(true, QStringLiteral("Calcul des moyennes")), 1);
  ASSERT_TRUE(Attendre([&] { return b.TraitementsLongs.size() == 1; }));
  EXPECT_TRUE(b.Tcp.TraitementLongServeur);
  EXPECT_EQ(b.Tcp.SignalerTraitementLong(true, QStringLiteral("Autre")), 0);
  EXPECT_EQ(b.Tcp.SignalerTraitementLong(false, QString()), 0);
  EXPECT_EQ(a.Tcp.SignalerTraitementLong(false, QString()), 1);
  ASSERT_TRUE(Attendre([&] { return b.TraitementsLongs.size() == 2; }));
  EXPECT_FALSE(b.Tcp.TraitementLongServeur);
  EXPECT_TRUE(a.TraitementsLongs.empty());
  // Not logged in: refused, but answered (the client always waits).
  TClientBrut& c = Connecte();
  EXPECT_EQ(c.Tcp.SignalerTraitementLong(true, QStringLiteral("x")), 0);
}

TEST_F(Serveur, MessagesRelayes)
{
  TClientBrut& a = Logue(QStringLiteral("dupont"), QStringLiteral("s3cret"));
  TClientBrut& b = Logue(QStringLiteral("martin"), QStringLiteral("autre"));
  TClientBrut& c = Logue(QStringLiteral("durand"), QStringLiteral("encore"));
  TClientBrut& anonyme = Connecte();
  auto message = [](int32_t destinataire, const QString& login, const QString& texte) {
    QByteArray m(424, '\0');
    qToLittleEndian<int32_t>(77, m.data() + 4); // a sender that lies
    qToLittleEndian<int32_t>(destinataire, m.data() + 8);
    if (!login.isEmpty())
      m.replace(80, 68, QByteArray(reinterpret_cast<const char*>(EcrireLoginCrypte(login).FValeurCryptee.data()), 68));
    m.replace(160, 256, TypeChaineCourte255Ansi(texte).EnOctets());
    return m;
  };
  struct Cas {
    const char* nom;
    TClientBrut* emetteur;
    QByteArray message;
    std::vector<size_t> recus; // a, b, c
  };
  const Cas cas[] = {
      {"à une connexion", &a, message(3, {}, QStringLiteral("bonjour")), {0, 0, 1}},
      {"à un utilisateur", &c, message(0, QStringLiteral("MARTIN"), QStringLiteral("salut")), {0, 1, 1}},
      {"à tous", &b, message(0, {}, QStringLiteral("réunion")), {1, 1, 2}},
      {"d'un inconnu", &anonyme, message(1, {}, QStringLiteral("piège")), {1, 1, 2}},
  };
  for (const Cas& x : cas) {
    x.emetteur->Tcp.EnvoyerMessage(x.emetteur->Tcp.InfosConnexion(0), x.message);
    Pomper(150);
    EXPECT_EQ(a.Nombre(CM_ENVOYER_MESSAGE), x.recus[0]) << x.nom;
    EXPECT_EQ(b.Nombre(CM_ENVOYER_MESSAGE), x.recus[1]) << x.nom;
    EXPECT_EQ(c.Nombre(CM_ENVOYER_MESSAGE), x.recus[2]) << x.nom;
  }
  const TRecu* recu = c.Dernier(CM_ENVOYER_MESSAGE);
  EXPECT_EQ(recu->Infos, (TypeInfosEchange{3, TypeGenreEchange::GE_Unique}));
  EXPECT_EQ(qFromLittleEndian<int32_t>(recu->Parametre.constData() + 4), 2); // the real sender
  TypeLoginCrypte emetteur;
  std::memcpy(emetteur.FValeurCryptee.data(), recu->Parametre.constData() + 12, 68);
  EXPECT_EQ(LireLoginCrypte(emetteur), QStringLiteral("MARTIN"));
  EXPECT_EQ(TypeChaineCourte255Ansi::DepuisOctets(recu->Parametre.mid(160, 256)).VersChaine(),
            QStringLiteral("réunion"));
}

TEST_F(Serveur, CausesDeDeconnexion)
{
  TClientBrut& a = Logue(QStringLiteral("dupont"), QStringLiteral("s3cret"));
  TClientBrut& b = Connecte();
  TClientBrut& c = Connecte();
  // Request brackets announced by the server.
  FServeur->DebuterRequete(b.Tcp.IdentConnexion);
  FServeur->TerminerRequete(b.Tcp.IdentConnexion);
  ASSERT_TRUE(Attendre([&] { return b.Requetes == QStringLiteral("DF"); }));
  EXPECT_TRUE(c.Requetes.isEmpty());
  FServeur->Deconnecter(a.Tcp.IdentConnexion, TypeModeDeconnexionApplicatif::MDA_DeconnexionParAdministrateur);
  ASSERT_TRUE(Attendre([&] { return !a.Tcp.Actif; }));
  ASSERT_EQ(a.Causes.size(), 1u);
  EXPECT_EQ(a.Causes[0], TypeModeDeconnexionApplicatif::MDA_DeconnexionParAdministrateur);
  FServeur->Arreter();
  ASSERT_TRUE(Attendre([&] { return !b.Tcp.Actif && !c.Tcp.Actif; }));
  EXPECT_EQ(b.Causes,
            std::vector<TypeModeDeconnexionApplicatif>{TypeModeDeconnexionApplicatif::MDA_ArretFonctionServeur});
  EXPECT_EQ(c.Causes, b.Causes);
}

TEST_F(Serveur, ScriptDesTramesFautives)
{
  struct Cas {
    const char* nom;
    const char* script;
    QString rapport; // what the client reports, empty: nothing
  };
  const Cas cas[] = {
      {"version", "version 2", QStringLiteral("Version 2 non supportée")},
      {"format", "format 3", QStringLiteral("Format 3 inconnu")},
      {"longueur", "longueur-excessive", QStringLiteral("Exception (Taille erronée !) pendant le décodége de l'ordre")},
      {"zlib", "zlib-casse", QStringLiteral("pendant le décodége de l'ordre")},
      {"taille", "taille-hors-bornes apres 40001",
       QStringLiteral("Taille erronée (3 hors de [2,2])pour ordre CM_40003 (0x40003)")},
      {"en clair", "clair apres 40001", QStringLiteral("Trame en clair refusée sur un canal chiffré")},
      {"mauvaise clé", "cle-fausse apres 40001", QString()},
  };
  for (const Cas& x : cas) {
    FServeur->Script = TScriptServeur::DepuisTexte(QString::fromUtf8(x.script));
    TClientBrut& client = Client();
    ASSERT_TRUE(client.Tcp.Activer()) << x.nom;
    const bool apresLogin = QByteArray(x.script).contains("apres");
    if (apresLogin) {
      ASSERT_TRUE(Attendre([&] { return client.Tcp.IdentConnexion != 0; })) << x.nom;
      ASSERT_EQ(client.Identification(QStringLiteral("dupont")), 0) << x.nom;
      ASSERT_EQ(client.Authentification(QStringLiteral("s3cret")), 0) << x.nom;
      client.Tcp.DemanderLogin(0, uint8_t(S::DemandeModif));
    }
    if (x.rapport.isEmpty()) {
      Pomper(300);
      EXPECT_TRUE(client.Rapports.empty()) << x.nom;
      EXPECT_EQ(client.Nombre(CM_REPONDRE_LOGIN), 0u) << x.nom; // consumed without an order
      continue;
    }
    ASSERT_TRUE(Attendre([&] { return !client.Rapports.empty(); })) << x.nom;
    EXPECT_TRUE(client.Rapports[0].contains(x.rapport)) << x.nom << ' ' << client.Rapports[0].toStdString();
    EXPECT_FALSE(client.Tcp.Actif) << x.nom;
  }
}

TEST_F(Serveur, ScriptDesReponsesFautives)
{
  // Late answers: the connection number comes after the delay.
  FServeur->Script = TScriptServeur::DepuisTexte(QStringLiteral("retard 300"));
  QElapsedTimer t;
  t.start();
  TClientBrut& lent = Connecte();
  EXPECT_GE(t.elapsed(), 280);
  EXPECT_EQ(lent.Tcp.IdentConnexion, 1);

  // Closing while the client waits.
  FServeur->Script = TScriptServeur::DepuisTexte(QStringLiteral("fermer apres c0001"));
  TClientBrut& a = Logue(QStringLiteral("dupont"), QStringLiteral("s3cret"));
  EXPECT_EQ(a.Tcp.SignalerTraitementLong(true, QStringLiteral("x")), 0);
  EXPECT_FALSE(a.Tcp.Actif);

  // Short identification answers reach the client, at the size asked for.
  FServeur->Script = TScriptServeur::DepuisTexte(QStringLiteral("identification-courte 83\nidentification-courte 84"));
  TClientBrut& b = Connecte();
  b.Identifier(QStringLiteral("martin"));
  b.Identifier(QStringLiteral("martin"));
  ASSERT_TRUE(b.AttendreOrdre(CM_REPONDRE_IDENTIFICATION, 2));
  EXPECT_EQ(b.Recus[b.Recus.size() - 2].Parametre.size(), 83);
  EXPECT_EQ(b.Recus.back().Parametre.size(), 84);

  // An authentication answer no key opens: accepted, but the key text stays unknown to the client.
  FServeur->Script = TScriptServeur::DepuisTexte(QStringLiteral("authentification-indechiffrable"));
  ASSERT_EQ(b.Identification(QStringLiteral("martin")), 0);
  ASSERT_EQ(b.Authentification(QStringLiteral("autre")), 0);
  EXPECT_FALSE(b.CleDechiffree);

  // An answer of another class.
  FServeur->Script = TScriptServeur::DepuisTexte(QStringLiteral("autre-classe"));
  TClientBrut& c = Logue(QStringLiteral("durand"), QStringLiteral("encore"));
  TOrdreInvocationService invocation(nullptr);
  invocation.SetAttendReponse(true);
  c.EnvoyerOrdre(&invocation);
  ASSERT_TRUE(Attendre([&] { return c.Reponses.size() == 1; }));
  EXPECT_EQ(c.Reponses[0].Classe, QStringLiteral("TCommandeTestConnexion"));
  // Without the script, the failure travels back as an exception-carrying order.
  c.EnvoyerOrdre(&invocation);
  ASSERT_TRUE(Attendre([&] { return c.Reponses.size() == 2; }));
  EXPECT_EQ(c.Reponses[1].Classe, QStringLiteral("TOrdreDeclencherException"));
}

TEST_F(Serveur, TramesMalformeesDuClient)
{
  TClientBrut& a = Connecte();
  // An order of a size outside its range ends the connection, as any unreadable input does.
  a.Tcp.EnvoyerOrdre(a.Tcp.InfosConnexion(0), CM_DEMANDER_LOGIN, 1, "abc", 3);
  ASSERT_TRUE(Attendre([&] { return !a.Tcp.Actif; }));
  ASSERT_FALSE(FJournal.empty());
  EXPECT_EQ(FJournal.back(),
            QStringLiteral("Connexion n° 1 : Taille erronée (3 hors de [8,8])pour ordre CM_DEMANDER_LOGIN (0x40001)"));
  EXPECT_TRUE(FServeur->Connexions().empty());
}

} // namespace

#include "net/transport/CommunicationTcpClient.h"
#include "core/testing/Essais.h"
#include "core/object/Sources.h"
#include "net/platform/Cryptage.h"
#include "net/platform/Type_LoginCrypte.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include "net/transport/Chiffreur.h"
#include "net/transport/MessagesAvecDelai.h"
#include "net/testing/ServeurTcpEssai.h"
#include <QCoreApplication>
#include <cerrno>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using namespace kol;
using kol::essai::Attendre;
using kol::essai::Pomper;

namespace {

using OrdreRecu = essai::TOrdreRecuServeur;

class TPairServeur : public essai::TServeurTcpEssai {
public:
  TPairServeur()
  {
    for (uint32_t code :
         {CM_DEMANDER_LOGIN, CM_DEMANDER_DECONNEXION, CM_DEMANDER_IDENTIFICATION, CM_DEMANDER_AUTHENTIFICATION,
          CM_DEMANDER_MODE_EXCLUSIF, CM_LIBERER_MODE_EXCLUSIF, CM_SIGNALER_TRAITEMENT_LONG, CM_ENVOYER_MESSAGE})
      AjouterOrdre(code, QStringLiteral("CM_%1").arg(code, 0, 16), TypeTraitementOrdre(this, &TPairServeur::Noter),
                   uint32_t(-1), 0);
    SurMauvaisFormatEchangeDonnees = TSurMauvaisFormat::Fonction(
        [this](const TypeAdresseDistant&, const QString&, const QString& r) { Rapports.push_back(r); });
  }

  void EnvoyerTrame(const TypeInfosEchange&, const uint8_t* trame, uint32_t taille) override
  {
    Ecrire(ChiffrerTrame(QByteArray(reinterpret_cast<const char*>(trame), qsizetype(taille)), Contextes[0]));
  }
  void Ecrire(const QByteArray& o)
  {
    ASSERT_NE(Socket, nullptr);
    Socket->write(o);
    Socket->flush();
  }
  void Envoyer(uint32_t code, const QByteArray& parametre, int32_t ident = 7)
  {
    EnvoyerOrdre({ident, TypeGenreEchange::GE_Unique}, code, 1, parametre.constData(), uint32_t(parametre.size()));
  }
  void AvantTraitementOrdre(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t code) override
  {
    Codes.push_back(code);
  }
  bool ReceptionHostServeur(const TypeAdresseDistant& a, const TypeInfosEchange& i, uint32_t c, const uint8_t* p,
                            uint32_t t) override
  {
    return Noter(a, i, c, p, t);
  }
  bool Noter(const TypeAdresseDistant&, const TypeInfosEchange& i, uint32_t c, const uint8_t* p, uint32_t t)
  {
    Recus.push_back({c, i, QByteArray(reinterpret_cast<const char*>(p), qsizetype(t))});
    if (c == CM_SIGNALER_TRAITEMENT_LONG && RepondreTraitementLong >= 0)
      Envoyer(CM_REPONDRE_TRAITEMENT_LONG, QByteArray(1, char(RepondreTraitementLong)));
    return true;
  }

  std::vector<uint32_t> Codes;
  std::vector<QString> Rapports;
  int RepondreTraitementLong = -1;
};

QByteArray Identification(int32_t premier, int32_t second)
{
  QByteArray p(8, '\0');
  qToLittleEndian<int32_t>(premier, p.data());
  qToLittleEndian<int32_t>(second, p.data() + 4);
  return p;
}

class CommunicationTcp : public ::testing::Test {
protected:
  void SetUp() override
  {
    MessagesTemporisesAffiches().clear();
    FClient = std::make_unique<TCommunicationTcpClient>();
    FClient->AdresseServeur = QStringLiteral("127.0.0.1");
    FClient->PortServeur = FServeur.Port();
    FClient->SurMauvaisFormatEchangeDonnees = TCommunicationIp::TSurMauvaisFormat::Fonction(
        [this](const TypeAdresseDistant&, const QString&, const QString& r) { FRapports.push_back(r); });
    FClient->SurDeconnexionSocket =
        TCommunicationTcp::TSurConnexionSocket::Fonction([this](TObject*, int32_t, int32_t) { ++FDeconnexions; });
  }
  void TearDown() override
  {
    FClient.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DefinirSourceAleatoire({});
  }
  void Connecter()
  {
    ASSERT_TRUE(FClient->Activer());
    ASSERT_TRUE(Attendre([&] { return FClient->Connecte && FServeur.Socket; }));
  }
  void Chiffrer(const QString& cle)
  {
    for (TypeContexteCanal* c :
         {&FClient->ContextesCanal[0], &FClient->ContextesCanal[1], &FServeur.Contextes[0], &FServeur.Contextes[1]}) {
      c->Format = 2;
      c->Cle = cle;
    }
  }

  TPairServeur FServeur;
  std::unique_ptr<TCommunicationTcpClient> FClient;
  std::vector<QString> FRapports;
  int FDeconnexions = 0;
};

// A socket whose acceptance is scripted call by call.
struct TSocketScripte : ISocketOctets {
  std::vector<int64_t> Acceptes; // per call: bytes taken, -1 "would block"; all once the script is over
  size_t Appel = 0;
  QByteArray Recu;
  bool Connecte = true;
  int64_t NonEmis = 0;
  int Vidages = 0;
  size_t AppelsAuVidage = 0;
  int64_t OctetsEnAttente() override { return 0; }
  int64_t Recevoir(void*, int64_t) override { return -1; }
  int64_t Envoyer(const void* source, int64_t n) override
  {
    int64_t k = Appel < Acceptes.size() ? Acceptes[Appel] : n;
    ++Appel;
    if (k < 0) return -1;
    k = std::min(k, n);
    Recu.append(static_cast<const char*>(source), qsizetype(k));
    return k;
  }
  bool EstConnecte() override { return Connecte; }
  int64_t OctetsNonEmis() override { return NonEmis; }
  void Vider() override
  {
    ++Vidages;
    AppelsAuVidage = Appel;
  }
};

QByteArray Motif(int n, char graine)
{
  QByteArray o(n, '\0');
  for (int i = 0; i < n; ++i) o[i] = char(graine + i * 7);
  return o;
}

TEST_F(CommunicationTcp, EmissionParMorceauxEtFileDAttente)
{
  const QByteArray donnees = Motif(2500, 'a');
  struct Cas {
    const char* nom;
    std::vector<int64_t> acceptes;
    bool connecte;
    int envoyes; // bytes the socket took
    int enFile;  // bytes left queued
    size_t appels;
    int vidages; // the socket layer emptied once, after the chunks it took
  };
  const Cas cas[] = {
      {"tout passe", {}, true, 2500, 0, 3, 1},
      {"second morceau en partie", {1024, 100}, true, 1124, 1376, 2, 1},
      {"bloque d'emblée", {-1}, true, 0, 2500, 1, 0},
      {"socket fermé", {}, false, 0, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    TCommunicationTcpClient client;
    client.Disponible = false;
    TSocketScripte s;
    s.Acceptes = c.acceptes;
    s.Connecte = c.connecte;
    client.EnvoyerDonnees(&s, client.BufferEmission, reinterpret_cast<const uint8_t*>(donnees.constData()),
                          uint32_t(donnees.size()));
    EXPECT_EQ(s.Recu, donnees.left(c.envoyes)) << c.nom;
    EXPECT_EQ(client.BufferEmission.GetSize(), c.enFile) << c.nom;
    EXPECT_EQ(s.Appel, c.appels) << c.nom;
    EXPECT_EQ(s.Vidages, c.vidages) << c.nom;
    if (c.vidages) {
      EXPECT_EQ(s.AppelsAuVidage, c.appels) << c.nom;
    }
    // A closed socket drops the data and fails the pending wait.
    EXPECT_EQ(client.Disponible, !c.connecte) << c.nom;

    // Newer data waits behind the queue; the next write event sends everything, in order.
    const QByteArray suite = Motif(1500, 'z');
    s.Acceptes.clear();
    s.Appel = 0;
    client.EnvoyerDonnees(&s, client.BufferEmission, reinterpret_cast<const uint8_t*>(suite.constData()),
                          uint32_t(suite.size()));
    client.EcrireDonnees(&s, client.BufferEmission);
    if (c.connecte) {
      EXPECT_EQ(s.Recu, donnees + suite) << c.nom;
      EXPECT_TRUE(client.BufferEmission.EstVide()) << c.nom;
    }
  }
}

TEST_F(CommunicationTcp, DebordementDeLaFileDesactive)
{
  TCommunicationTcpClient client;
  client.Actif = true;
  TSocketScripte s;
  s.Acceptes = {-1};
  s.NonEmis = TailleMaxTrame - 10;
  const QByteArray donnees = Motif(10, 'a');
  client.EnvoyerDonnees(&s, client.BufferEmission, reinterpret_cast<const uint8_t*>(donnees.constData()), 10);
  EXPECT_TRUE(client.Actif); // exactly at the limit
  s.Appel = 0;
  client.EnvoyerDonnees(&s, client.BufferEmission, reinterpret_cast<const uint8_t*>(donnees.constData()), 1);
  EXPECT_FALSE(client.Actif);
}

TEST_F(CommunicationTcp, ConnexionIdentificationEtHote)
{
  FClient->AdresseServeur = QStringLiteral("127.0.0. 1"); // a blank typed inside the address
  int connexions = 0;
  std::vector<std::pair<int32_t, int32_t>> idents;
  FClient->SurConnexion =
      TCommunicationTcp::TSurConnexionSocket::Fonction([&](TObject*, int32_t, int32_t) { ++connexions; });
  FClient->SurIdentConnexion = TCommunicationTcp::TSurIdentConnexion::Fonction([&](TObject*, int32_t a, int32_t b) {
    idents.push_back({a, b});
  });
  FClient->RemplirHostClient = TCommunicationIp::TRemplirHostClient::Fonction(
      [](TObject*, int32_t, TypeEnvoiHostClient& h) { h.Host = QStringLiteral("poste-3"); });
  Connecter();
  EXPECT_EQ(connexions, 1);
  EXPECT_EQ(FClient->IdentConnexion, 0);

  // The notice twice: the second one changes nothing.
  FServeur.Envoyer(CM_ENVOYER_IDENT_CONNEXION, Identification(0, 7), 7);
  FServeur.Envoyer(CM_ENVOYER_IDENT_CONNEXION, Identification(0, 7), 7);
  ASSERT_TRUE(Attendre([&] { return FServeur.Nombre(CM_ENVOYER_HOST) >= 1; }));
  Pomper(50);
  EXPECT_EQ(FClient->IdentConnexion, 7);
  ASSERT_EQ(idents.size(), 1u);
  EXPECT_EQ(FServeur.Nombre(CM_ENVOYER_HOST), 1u);
  const OrdreRecu& host = FServeur.Recus.back();
  EXPECT_EQ(host.Infos, (TypeInfosEchange{7, TypeGenreEchange::GE_Unique}));
  ASSERT_EQ(host.Parametre.size(), 305);
  EXPECT_EQ(TypeEnvoiHostClient::DepuisOctets(host.Parametre).Host.VersChaine(), QStringLiteral("poste-3"));
  EXPECT_NE(FClient->TraceDebug(), nullptr);

  // The server asks for the host record again.
  FServeur.Envoyer(CM_DEMANDER_HOST, {});
  ASSERT_TRUE(Attendre([&] { return FServeur.Nombre(CM_ENVOYER_HOST) == 2; }));

  // The server goes away: the client deactivates by itself.
  FServeur.Socket->close();
  ASSERT_TRUE(Attendre([&] { return !FClient->Actif; }));
  EXPECT_FALSE(FClient->Connecte);
  EXPECT_EQ(FDeconnexions, 1);
  EXPECT_EQ(FClient->TraceDebug(), nullptr);
  EXPECT_TRUE(MessagesTemporisesAffiches().empty()); // a disconnection is not shown
}

TEST_F(CommunicationTcp, TrameEnTroisSegments)
{
  int reponses = 0;
  FClient->SurReponseOrdreUtil =
      TCommunicationTcpClient::TSurReponseOrdreUtil::Fonction([&](int32_t, uint8_t o, int32_t v) {
        ++reponses;
        EXPECT_EQ(o, 9);
        EXPECT_EQ(v, -2);
      });
  Connecter();
  QByteArray p(5, '\0');
  p[0] = 9;
  qToLittleEndian<int32_t>(-2, p.data() + 1);
  QByteArray trame;
  ASSERT_TRUE(ConstruireTrame(
      ConstruireEnregistrementOrdre({7, TypeGenreEchange::GE_Unique}, CM_REPONDRE_ORDRE_UTIL, 1, p.constData(), 5)
          .constData(),
      20, trame));
  const qsizetype tiers = trame.size() / 3;
  const QByteArray morceaux[] = {trame.left(tiers), trame.mid(tiers, tiers), trame.mid(2 * tiers)};
  qsizetype arrives = 0;
  for (int i = 0; i < 3; ++i) {
    FServeur.Ecrire(morceaux[i]);
    arrives += morceaux[i].size();
    if (i < 2) {
      ASSERT_TRUE(Attendre([&] { return FClient->BufferReception.GetSize() == arrives; })) << i;
      EXPECT_EQ(reponses, 0) << i;
    }
  }
  ASSERT_TRUE(Attendre([&] { return reponses == 1; }));
  EXPECT_TRUE(FClient->BufferReception.EstVide());
  EXPECT_EQ(FClient->ValeurOrdreUtil, -2);
}

TEST_F(CommunicationTcp, CanalChiffreEtAttentes)
{
  Connecter();
  Chiffrer(QStringLiteral("clé de session"));

  // The long-processing notice waits for its answer, whose byte is the result.
  FServeur.RepondreTraitementLong = 7;
  EXPECT_EQ(FClient->SignalerTraitementLong(true, QStringLiteral("Calcul des moyennes")), 7);
  ASSERT_EQ(FServeur.Nombre(CM_SIGNALER_TRAITEMENT_LONG), 1u);
  const QByteArray p = FServeur.Recus.back().Parametre;
  ASSERT_EQ(p.size(), 403);
  EXPECT_EQ(uint8_t(p[0]), 1);
  TypeChaineCourte200 libelle;
  libelle.LireOctets(reinterpret_cast<const uint8_t*>(p.constData()) + 1);
  EXPECT_EQ(libelle.VersChaine(), QStringLiteral("Calcul des moyennes"));
  EXPECT_TRUE(FServeur.Rapports.empty());

  // No answer: the time limit fails the wait.
  QElapsedTimer t;
  t.start();
  EXPECT_FALSE(FClient->EnvoyerEtAttendre(FClient->InfosConnexion(0), CM_DEMANDER_MODE_EXCLUSIF, 1, 100, 1, "\x01"));
  EXPECT_GE(t.elapsed(), 90);
  EXPECT_TRUE(FClient->Disponible);

  // The server-side long-processing flag follows the notices.
  std::vector<bool> valeurs;
  FClient->SurChangementTraitementLongEnCours = TCommunicationTcp::TOnChangementTraitementLongEnCours::Fonction(
      [&](TObject*, bool v, TypeGenreProcess g, int32_t) {
        EXPECT_EQ(g, TypeGenreProcess::GP_Serveur);
        valeurs.push_back(v);
      });
  FServeur.Envoyer(CM_TRAITEMENT_LONG_MODIFIE, QByteArray(1, '\1') + QByteArray(402, '\0'));
  ASSERT_TRUE(Attendre([&] { return valeurs.size() == 1; }));
  EXPECT_TRUE(FClient->TraitementLongServeur);

  // Once enciphered, a clear frame is refused and ends the connection.
  InitialiserContextesCanal(FServeur.Contextes);
  FServeur.Envoyer(CM_DEBUT_REQUETE, {});
  ASSERT_TRUE(Attendre([&] { return !FClient->Actif; }));
  ASSERT_EQ(FRapports.size(), 1u);
  EXPECT_EQ(FRapports[0], QStringLiteral("Trame en clair refusée sur un canal chiffré"));
  EXPECT_EQ(FClient->ContextesCanal[1].Format, 1); // back to plain for the next connection
}

TEST_F(CommunicationTcp, TramesMalformeesDeconnectent)
{
  struct Cas {
    const char* nom;
    QByteArray octets;
    QString rapport;
  };
  const Cas cas[] = {
      {"version", QByteArray::fromHex("020100000000"), QStringLiteral("Version 2 non supportée")},
      {"format", QByteArray::fromHex("010300000000"), QStringLiteral("Format 3 inconnu")},
      {"longueur", QByteArray::fromHex("01010100800c"),
       QStringLiteral("Exception (Taille erronée !) pendant le décodége de l'ordre")},
  };
  for (const Cas& c : cas) {
    FRapports.clear();
    FServeur.Socket = nullptr;
    Connecter();
    FServeur.Ecrire(c.octets);
    ASSERT_TRUE(Attendre([&] { return !FClient->Actif; })) << c.nom;
    ASSERT_EQ(FRapports.size(), 1u) << c.nom;
    EXPECT_EQ(FRapports[0], c.rapport) << c.nom;
  }
}

TEST_F(CommunicationTcp, ErreurDeConnexionAffichee)
{
  QTcpServer ferme;
  ASSERT_TRUE(ferme.listen(QHostAddress::LocalHost, 0));
  FClient->PortServeur = QString::number(ferme.serverPort());
  ferme.close();
  ASSERT_TRUE(FClient->Activer());
  ASSERT_TRUE(Attendre([&] { return !FClient->Actif; }));
  ASSERT_EQ(MessagesTemporisesAffiches().size(), 1u);
  const TMessageTemporise& m = MessagesTemporisesAffiches()[0];
  EXPECT_TRUE(
      m.Message.startsWith(QStringLiteral("Une erreur réseau est survenue (\"Connexion impossible\" sur le socket")))
      << m.Message.toStdString();
  EXPECT_TRUE(
      m.Message.endsWith(QStringLiteral("\r\nVérifier les paramètres de communication et l'état des applications.")));
  EXPECT_EQ(m.Delai, 5000u);
  EXPECT_TRUE(m.Titre.isEmpty());
  EXPECT_EQ(m.Boutons, BoutonsMessage({bmValider}));

  // The handler of socket errors is given the system's number of the refusal.
  int32_t code = -1;
  FClient->SurErreurSocket =
      TCommunicationTcp::TSurErreurSocket::Fonction([&](TObject*, QTcpSocket*, TErrorEvent, int32_t& c) { code = c; });
  ASSERT_TRUE(FClient->Activer());
  ASSERT_TRUE(Attendre([&] { return code != -1; }));
  EXPECT_EQ(code, ECONNREFUSED);
  FClient->SurErreurSocket = {};

  // A port that is neither a number nor a service fails the activation at once.
  FClient->PortServeur = QStringLiteral("pas-un-service");
  EXPECT_FALSE(FClient->Activer());
}

TEST_F(CommunicationTcp, MaintienDeLaConnexion)
{
  Connecter();
  FClient->DemanderModeExclusif(1);
  Pomper(30);
  EXPECT_FALSE(FClient->TimerMaintien()->isActive()); // off: the timer never runs

  FClient->KeepSocketTcpAlive = true;
  FClient->DelaiMaintien = 30;
  FClient->DemanderModeExclusif(1);
  ASSERT_TRUE(Attendre([&] { return std::count(FServeur.Codes.begin(), FServeur.Codes.end(), CM_MAINTIEN) >= 1; }));
  EXPECT_TRUE(FServeur.Rapports.empty()); // order 0 without parameter is ignored
}

TEST_F(CommunicationTcp, DeconnexionApplicativeEtDrapeaux)
{
  Connecter();
  std::vector<std::tuple<int, bool, TypeGenreProcess>> evenements; // 0 exclusive, 1 lock
  FClient->SurChangementModeExclusif = TCommunicationTcp::TOnChangementModeExclusif::Fonction(
      [&](TObject*, bool v, TypeGenreProcess g, int32_t, bool, uint8_t, int32_t) {
        evenements.push_back({0, v, g});
      });
  FClient->SurChangementVerrouModeExclusif =
      TCommunicationTcp::TOnChangementVerrouModeExclusif::Fonction([&](TObject*, bool v, TypeGenreProcess g, int32_t) {
        evenements.push_back({1, v, g});
      });
  struct Cas {
    int quoi;
    bool valeur;
    TypeGenreProcess genre;
    bool evenement;
  };
  const Cas cas[] = {
      {0, true, TypeGenreProcess::GP_Serveur, true},   {0, true, TypeGenreProcess::GP_Serveur, false},
      {0, true, TypeGenreProcess::GP_Client, true},    {1, true, TypeGenreProcess::GP_Client, true},
      {1, true, TypeGenreProcess::GP_Serveur, true},   {1, true, TypeGenreProcess::GP_Relais, false},
      {0, false, TypeGenreProcess::GP_Inconnu, false},
  };
  for (const Cas& c : cas) {
    const size_t avant = evenements.size();
    if (c.quoi == 0)
      FClient->ChangerModeExclusif(c.valeur, c.genre, 3);
    else
      FClient->ChangerVerrou(c.valeur, c.genre, 3);
    EXPECT_EQ(evenements.size(), avant + (c.evenement ? 1 : 0));
  }
  EXPECT_TRUE(FClient->ModeExclusifServeurActif());

  // Deactivation with a cause tells the server, then every flag falls with its event.
  evenements.clear();
  EXPECT_TRUE(FClient->Desactiver(uint8_t(TypeModeDeconnexionApplicatif::MDA_Silencieux)));
  EXPECT_EQ(evenements.size(), 4u);
  EXPECT_FALSE(FClient->ModeExclusifClient || FClient->VerrouClient || FClient->ModeExclusifServeur ||
               FClient->VerrouServeur);
  EXPECT_EQ(FDeconnexions, 1);
  ASSERT_TRUE(Attendre([&] { return FServeur.Codes.size() >= 1; }));
  EXPECT_EQ(FServeur.Codes.back(), CM_DECONNEXION);
}

TEST_F(CommunicationTcp, DeconnexionAnnonceeParLeServeur)
{
  Connecter();
  std::vector<std::pair<TypeModeDeconnexionApplicatif, double>> causes;
  FClient->OnDeconnexionApplicatif = TCommunicationTcp::TSurDeconnexionApplicatif::Fonction(
      [&](TObject*, int32_t, TypeModeDeconnexionApplicatif c, double d) {
        causes.push_back({c, d});
      });
  FServeur.Envoyer(CM_DECONNEXION,
                   ParametreDeconnexion(TypeModeDeconnexionApplicatif::MDA_ArretFonctionServeur, 46000.25));
  FServeur.Envoyer(CM_DECONNEXION, QByteArray(15, '\0')); // outside its size: reported, handler not called
  ASSERT_TRUE(Attendre([&] { return !causes.empty(); }));
  EXPECT_EQ(causes[0].first, TypeModeDeconnexionApplicatif::MDA_ArretFonctionServeur);
  EXPECT_EQ(causes[0].second, 46000.25);
}

TEST_F(CommunicationTcp, SecretsDeLIdentification)
{
  // A counting source: the mask is then fixed, and every position is drawn once.
  uint32_t compteur = 0;
  DefinirSourceAleatoire([&](void* d, size_t n) {
    for (size_t i = 0; i < n; ++i) static_cast<uint8_t*>(d)[i] = uint8_t(compteur++ * 37);
  });
  TCommunicationTcpClient client;
  client.GenererMasque();
  std::set<int> positions;
  for (uint8_t m : client.Masque) positions.insert(m & 0x1F);
  EXPECT_EQ(positions.size(), 16u);

  std::array<uint8_t, 16> secret;
  for (int i = 0; i < 16; ++i) secret[size_t(i)] = uint8_t(0xA0 + i);
  const std::array<uint8_t, 32> cache = client.CacherDansMasque(secret);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(cache[client.Masque[size_t(i)] & 0x1F], secret[size_t(i)]);

  // Sent enciphered under the login key: the server opens it with the same key text.
  Connecter();
  TypeLoginCrypte login, etendu;
  TypeMotDePasseCrypte mdp, mdpEtendu;
  CrypterChaine(QStringLiteral("dupont"), login.FValeurCryptee.data(), int(login.FValeurCryptee.size()));
  CrypterChaine(QStringLiteral("ENT-1"), etendu.FValeurCryptee.data(), int(etendu.FValeurCryptee.size()));
  CrypterChaine(QStringLiteral("s3cret"), mdp.FValeurCryptee.data(), int(mdp.FValeurCryptee.size()));
  CrypterChaine(QStringLiteral("x"), mdpEtendu.FValeurCryptee.data(), int(mdpEtendu.FValeurCryptee.size()));
  FClient->DemanderIdentification(5, login, etendu);
  FClient->DemanderAuthentification(secret, login, mdp, etendu, mdpEtendu);
  ASSERT_TRUE(Attendre([&] { return FServeur.Nombre(CM_DEMANDER_AUTHENTIFICATION) == 1; }));
  const OrdreRecu& ident = FServeur.Recus[FServeur.Recus.size() - 2];
  ASSERT_EQ(ident.Parametre.size(), 73);
  EXPECT_EQ(uint8_t(ident.Parametre[0]), 5);
  TChiffreurClientServeur cle2(TChiffreurClientServeur::TexteCle(QStringLiteral("dupont"), QStringLiteral("ENT-1")));
  const QByteArray masque = cle2.Dechiffrer(ident.Parametre.mid(1));
  EXPECT_EQ(masque, QByteArray(reinterpret_cast<const char*>(FClient->Masque.data()), 16));

  const OrdreRecu& auth = FServeur.Recus.back();
  ASSERT_EQ(auth.Parametre.size(), 104);
  TChiffreurClientServeur cle4(TChiffreurClientServeur::TexteCle(QStringLiteral("dupont"), QStringLiteral("s3cret"),
                                                                 QStringLiteral("ENT-1"), QStringLiteral("x")));
  const QByteArray clair = cle4.Dechiffrer(auth.Parametre);
  ASSERT_EQ(clair.size(), 48);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(uint8_t(clair[FClient->Masque[size_t(i)] & 0x1F]), secret[size_t(i)]);
  EXPECT_EQ(clair.mid(32), QByteArray(reinterpret_cast<const char*>(FClient->Challenge.data()), 16));
}

TEST_F(CommunicationTcp, ModeEcoute)
{
  // The client listens and the server connects to it.
  TCommunicationTcpClient client;
  client.ModeSocket = 1;
  client.PortLocal = QStringLiteral("0");
  client.AdresseLocale = QStringLiteral("127.0.0.1");
  ASSERT_TRUE(client.Activer());
  ASSERT_NE(client.SocketEcoute(), nullptr);
  QTcpSocket serveur, second;
  serveur.connectToHost(QHostAddress::LocalHost, client.SocketEcoute()->serverPort());
  ASSERT_TRUE(Attendre([&] { return client.Connecte; }));
  second.connectToHost(QHostAddress::LocalHost, client.SocketEcoute()->serverPort());
  Pomper(50);
  client.DemanderModeExclusif(2, 4);
  ASSERT_TRUE(Attendre([&] { return serveur.bytesAvailable() > 0; }));
  EXPECT_EQ(uint8_t(serveur.peek(1)[0]), 1);
  EXPECT_EQ(second.bytesAvailable(), 0); // a later connection is not used
  client.Desactiver();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(CommunicationTcp, OrdresEnvoyesAuServeur)
{
  Connecter();
  FServeur.Envoyer(CM_ENVOYER_IDENT_CONNEXION, Identification(0, 9), 9);
  ASSERT_TRUE(Attendre([&] { return FServeur.Nombre(CM_ENVOYER_HOST) == 1; }));
  struct Cas {
    const char* nom;
    std::function<void()> envoi;
    uint32_t code;
    QByteArray parametre;
    int32_t ident;
  };
  const Cas cas[] = {
      {"login", [&] { FClient->DemanderLogin(0x01020304, 5); }, CM_DEMANDER_LOGIN,
       QByteArray::fromHex("0403020105000000"), 9},
      {"mode exclusif", [&] { FClient->DemanderModeExclusif(3, 12); }, CM_DEMANDER_MODE_EXCLUSIF,
       QByteArray::fromHex("03"), 12},
      {"libération sans attente", [&] { EXPECT_TRUE(FClient->LibererModeExclusif(1, 2, false)); },
       CM_LIBERER_MODE_EXCLUSIF, QByteArray::fromHex("0102"), 9},
      {"message", [&] { EXPECT_TRUE(FClient->EnvoyerMessage(FClient->InfosConnexion(4), QByteArray(424, 'm'))); },
       CM_ENVOYER_MESSAGE, QByteArray(424, 'm'), 4},
      {"déconnexion", [&] { FClient->DemanderDeconnexion(); }, CM_DEMANDER_DECONNEXION, {}, 9},
  };
  for (const Cas& c : cas) {
    const size_t avant = FServeur.Recus.size();
    c.envoi();
    ASSERT_TRUE(Attendre([&] { return FServeur.Recus.size() == avant + 1; })) << c.nom;
    EXPECT_EQ(FServeur.Recus.back().Code, c.code) << c.nom;
    EXPECT_EQ(FServeur.Recus.back().Parametre.toHex(), c.parametre.toHex()) << c.nom;
    EXPECT_EQ(FServeur.Recus.back().Infos, (TypeInfosEchange{c.ident, TypeGenreEchange::GE_Unique})) << c.nom;
  }
  EXPECT_FALSE(FClient->EnvoyerMessage(FClient->InfosConnexion(0), QByteArray(423, 'm')));
  // Only addressed sending goes out over TCP.
  FClient->EnvoyerOrdre({9, TypeGenreEchange::GE_TousConnectes}, CM_DEMANDER_MODE_EXCLUSIF, 1, "\x01", 1);
  Pomper(50);
  EXPECT_EQ(FServeur.Nombre(CM_DEMANDER_MODE_EXCLUSIF), 1u);
}

TEST_F(CommunicationTcp, ExceptionDUnGestionnaireContenue)
{
  // A handler that raises in a socket notification: the event loop goes on, the connection too.
  FClient->SurConnexion = TCommunicationTcp::TSurConnexionSocket::Fonction(
      [](TObject*, int32_t, int32_t) { throw EConvertError(QStringLiteral("gestionnaire")); });
  Connecter();
  FClient->DemanderModeExclusif(1);
  ASSERT_TRUE(Attendre([&] { return FServeur.Nombre(CM_DEMANDER_MODE_EXCLUSIF) == 1; }));
}

} // namespace

#include "net/transport/CommunicationUdp.h"
#include "core/testing/Essais.h"
#include "core/object/Format.h"
#include "net/transport/Type_CommIp.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace kol;
using kol::essai::Attendre;
using kol::essai::Pomper;

namespace {

// A host record of an older server: 108 bytes, port at 84, the four version numbers from 92.
QByteArray Host108(const QString& fichier, const QString& hote, uint16_t port)
{
  QByteArray o(108, '\0');
  auto* p = reinterpret_cast<uint8_t*>(o.data());
  TypeChaineCourte50Ansi(fichier).EcrireOctets(p);
  TypeChaineCourte31Ansi(hote).EcrireOctets(p + 51);
  qToLittleEndian<uint16_t>(port, p + 84);
  for (int i = 0; i < 4; ++i) qToLittleEndian<uint32_t>(uint32_t(2026 + i), p + 92 + 4 * i);
  return o;
}

// The server's side of discovery, built on the shared UDP component: it answers presence requests and host
// requests, and can announce that it stops.
class TServeurUdp : public TCommunicationUdp {
public:
  explicit TServeurUdp(const QString& fichier) : Fichier(fichier)
  {
    AjouterOrdre(CM_DEMANDER_PRESENCE, QStringLiteral("CM_DEMANDER_PRESENCE"),
                 TypeTraitementOrdre(this, &TServeurUdp::ReceptionDemandePresence), TailleDemandePresence,
                 TailleDemandePresence);
    SurMauvaisFormatEchangeDonnees = TSurMauvaisFormat::Fonction(
        [this](const TypeAdresseDistant&, const QString&, const QString& r) { Rapports.push_back(r); });
  }
  QString PortServeurEffectif() const override { return PortServeur; }
  QString Port() const { return QString::number(PortLie()); }

  bool DonneesConnexion(const TypeAdresseDistant& a, int, std::shared_ptr<TBufferDynamique>& buffer,
                        TypeContexteCanal*& contexte) override
  {
    std::shared_ptr<TBufferDynamique>& b = Files[a];
    if (!b) b = std::make_shared<TBufferDynamique>();
    buffer = b;
    contexte = &Contextes[1];
    Dernier = a;
    return true;
  }
  void EnvoyerTrame(const TypeInfosEchange&, const uint8_t* trame, uint32_t taille) override
  {
    EnvoyerDatagramme(Dernier, trame, taille);
  }
  bool ReceptionDemandePresence(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t* p,
                                uint32_t)
  {
    ++DemandesPresence;
    GenreDemandeur = TypeGenreProcess(p[0]);
    NomDemandeur = QString::fromLatin1(reinterpret_cast<const char*>(p + 2), p[1]);
    if (Muet) return true;
    EnvoyerOrdre(InfosConnexion(0), CM_SIGNALER_PRESENCE);
    return true;
  }
  bool ReceptionDemandeHost(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                            uint32_t) override
  {
    QByteArray h = Host108(Fichier, QStringLiteral("serveur-cdi"), 49300);
    if (LongueurFichierForcee >= 0) h[0] = char(LongueurFichierForcee);
    EnvoyerOrdre(InfosConnexion(0), CM_ENVOYER_HOST, 1, h.constData(), uint32_t(h.size()));
    return true;
  }

  QString Fichier;
  std::map<TypeAdresseDistant, std::shared_ptr<TBufferDynamique>> Files;
  TypeAdresseDistant Dernier{};
  int DemandesPresence = 0;
  TypeGenreProcess GenreDemandeur = TypeGenreProcess::GP_Inconnu;
  QString NomDemandeur;
  bool Muet = false;
  int LongueurFichierForcee = -1;
  std::vector<QString> Rapports;
};

class CommunicationUdp : public ::testing::Test {
protected:
  void SetUp() override
  {
    DefinirAdresseDiffusionUdp(QStringLiteral("127.255.255.255"));
    FClient = std::make_unique<TCommunicationUdpClient>();
    FClient->NomApplication = QStringLiteral("Kolvane");
    FClient->SurChangementServeurs = TCommunicationIp::TSurNotification::Fonction([this](TObject*) { ++FChangements; });
    FClient->SurDeconnexion =
        TCommunicationIp::TSurDeconnexion::Fonction([this](int32_t i, int32_t) { FRetires.push_back(i); });
    FClient->SurMauvaisFormatEchangeDonnees = TCommunicationIp::TSurMauvaisFormat::Fonction(
        [this](const TypeAdresseDistant&, const QString&, const QString& r) { FRapports.push_back(r); });
  }
  void TearDown() override
  {
    FClient.reset();
    FServeurs.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  TServeurUdp& Serveur(const QString& fichier)
  {
    FServeurs.push_back(std::make_unique<TServeurUdp>(fichier));
    EXPECT_TRUE(FServeurs.back()->Activer());
    return *FServeurs.back();
  }
  uint32_t Nombre() { return FClient->Serveurs().NombreArticles(); }
  std::vector<TypeServeurIP> Affichage()
  {
    std::vector<TypeServeurIP> r;
    for (uint32_t n : FClient->Serveurs().FIndexAffichage->ListeNumeros()) {
      r.emplace_back();
      FClient->Serveurs().LireArticle(n, r.back());
    }
    return r;
  }

  std::unique_ptr<TCommunicationUdpClient> FClient;
  std::vector<std::unique_ptr<TServeurUdp>> FServeurs;
  int FChangements = 0;
  std::vector<int32_t> FRetires;
  std::vector<QString> FRapports;
};

TEST_F(CommunicationUdp, DecouverteDUnServeurAncien)
{
  TServeurUdp& serveur = Serveur(QStringLiteral("college.kol"));
  std::vector<std::pair<int32_t, TypeEnvoiHostServeur>> hotes;
  FClient->SurReceptionHostServeur =
      TCommunicationIp::TSurReceptionHostServeur::Fonction([&](TObject*, int32_t i, const TypeEnvoiHostServeur& h) {
        hotes.push_back({i, h});
        return true;
      });
  FClient->PortServeur = serveur.Port();
  ASSERT_TRUE(FClient->Activer());
  ASSERT_TRUE(Attendre([&] { return !hotes.empty(); }));
  EXPECT_EQ(serveur.GenreDemandeur, TypeGenreProcess::GP_Client);
  EXPECT_EQ(serveur.NomDemandeur, QStringLiteral("Kolvane"));

  ASSERT_EQ(Nombre(), 1u);
  const TypeServeurIP s = Affichage()[0];
  EXPECT_EQ(s.IdentConnexion, 1);
  EXPECT_TRUE(s.Visible);
  EXPECT_EQ(s.PortTCPEcoute, 49300);
  EXPECT_EQ(s.Host.VersChaine(), QStringLiteral("serveur-cdi"));
  EXPECT_EQ(s.Fichier.VersChaine(), QStringLiteral("college.kol"));
  EXPECT_TRUE(s.IdentifiantBase.VersChaine().isEmpty());
  EXPECT_EQ(s.VersionBase.NomApplication.VersChaine(), QString());
  EXPECT_EQ(s.VersionBase.NoVersion, 2026u);
  EXPECT_EQ(s.VersionBase.NoSousRelease, 2029u);
  uint16_t port = 0;
  EXPECT_EQ(AdresseDeSockAddr(s.Adresse, port), QHostAddress(QHostAddress::LocalHost));
  EXPECT_EQ(QString::number(port), serveur.Port());
  EXPECT_EQ(hotes[0].first, 1);
  EXPECT_EQ(hotes[0].second.PortTCP, 49300);
  EXPECT_GE(FChangements, 2); // listed, then described
  EXPECT_TRUE(FRapports.empty());
  EXPECT_TRUE(serveur.Rapports.empty());
}

TEST_F(CommunicationUdp, HoteAuNomDemesureIgnore)
{
  // A file name whose length byte exceeds its 50 characters: the record is left aside, the server stays listed.
  TServeurUdp& serveur = Serveur(QStringLiteral("base.kol"));
  serveur.LongueurFichierForcee = 200;
  FClient->PortServeur = serveur.Port();
  ASSERT_TRUE(FClient->Activer());
  ASSERT_TRUE(Attendre([&] { return Nombre() == 1; }));
  Pomper(100);
  ASSERT_EQ(Nombre(), 1u);
  EXPECT_FALSE(Affichage()[0].Visible);
  EXPECT_TRUE(Affichage()[0].Fichier.VersChaine().isEmpty());
}

TEST_F(CommunicationUdp, ExpirationApresLeSilence)
{
  TServeurUdp& serveur = Serveur(QStringLiteral("base.kol"));
  FClient->PortServeur = serveur.Port();
  FClient->DelaiPresence = 40;
  FClient->DelaiInactivite = 400;
  ASSERT_TRUE(FClient->Activer());
  ASSERT_TRUE(Attendre([&] { return Nombre() == 1 && Affichage()[0].Visible; }));

  // Answering every 40 ms, it stays well past its delay.
  Pomper(900);
  EXPECT_EQ(Nombre(), 1u);
  EXPECT_GE(serveur.DemandesPresence, 5);

  // Silent: gone about 400 ms after its last datagram, with notice.
  serveur.Muet = true;
  const int changements = FChangements;
  QElapsedTimer t;
  t.start();
  ASSERT_TRUE(Attendre([&] { return Nombre() == 0; }));
  EXPECT_GE(t.elapsed(), 300);
  EXPECT_EQ(FRetires, std::vector<int32_t>{1});
  EXPECT_GT(FChangements, changements);
}

TEST_F(CommunicationUdp, PropreDiffusionIgnoree)
{
  // The client's own port as the server port: its broadcast comes back to it.
  QUdpSocket libre;
  ASSERT_TRUE(libre.bind(QHostAddress::AnyIPv4, 0));
  const QString port = QString::number(libre.localPort());
  libre.close();
  FClient->PortLocal = port;
  FClient->PortServeur = port;
  FClient->DelaiPresence = 30;
  ASSERT_TRUE(FClient->Activer());
  EXPECT_EQ(QString::number(FClient->PortLie()), port);

  // The datagram does arrive (read by hand here, once the socket's notification is cut), and is dropped.
  QObject::disconnect(FClient->Socket(), &QUdpSocket::readyRead, nullptr, nullptr);
  ASSERT_TRUE(Attendre([&] { return FClient->Socket()->hasPendingDatagrams(); }));
  FClient->DonneesRecues();
  EXPECT_FALSE(FClient->Socket()->hasPendingDatagrams());
  EXPECT_EQ(Nombre(), 0u);
  EXPECT_TRUE(FRapports.empty()); // not even decoded as an unknown order
}

TEST_F(CommunicationUdp, DeuxServeursPuisReactivation)
{
  TServeurUdp& a = Serveur(QStringLiteral("lycee.kol"));
  FClient->PortServeur = a.Port();
  // The second one listens on another port of the same machine; it is found by its own answer to a request.
  TServeurUdp& b = Serveur(QStringLiteral("annexe.kol"));
  ASSERT_TRUE(FClient->Activer());
  ASSERT_TRUE(Attendre([&] { return Nombre() == 1 && Affichage()[0].Visible; }));
  b.Dernier = AdresseDistantIPv4(QHostAddress::LocalHost, FClient->PortLie());
  b.EnvoyerOrdre(b.InfosConnexion(0), CM_SIGNALER_PRESENCE);
  ASSERT_TRUE(Attendre([&] { return Nombre() == 2 && Affichage()[1].Visible; }));
  const auto liste = Affichage();
  EXPECT_EQ(liste[0].Fichier.VersChaine(), QStringLiteral("annexe.kol")); // by file name
  EXPECT_EQ(liste[0].IdentConnexion, 2);
  EXPECT_EQ(liste[1].IdentConnexion, 1);

  // A stopping server is removed at once.
  b.EnvoyerDeconnexion(b.InfosConnexion(0), TypeModeDeconnexionApplicatif::MDA_ArretFonctionServeur);
  ASSERT_TRUE(Attendre([&] { return Nombre() == 1; }));
  EXPECT_EQ(FRetires, std::vector<int32_t>{2});

  // Reactivation empties the table; numbers go on from where they stood.
  FRetires.clear();
  ASSERT_TRUE(FClient->Desactiver());
  EXPECT_EQ(Nombre(), 0u);
  EXPECT_EQ(FRetires, std::vector<int32_t>{1});
  ASSERT_TRUE(FClient->Activer());
  ASSERT_TRUE(Attendre([&] { return Nombre() == 1; }));
  EXPECT_EQ(Affichage()[0].IdentConnexion, 3);
}

TEST_F(CommunicationUdp, TableBornee)
{
  for (uint32_t i = 0; i < NombreMaxServeurs + 44; ++i) {
    std::shared_ptr<TBufferDynamique> buffer;
    TypeContexteCanal* contexte = nullptr;
    const bool accepte = FClient->DonneesConnexion(AdresseDistantIPv4(QHostAddress(0x0A000000u + i), uint16_t(5000)), 1,
                                                   buffer, contexte);
    EXPECT_EQ(accepte, i < NombreMaxServeurs) << i;
    EXPECT_EQ(bool(buffer), accepte) << i;
  }
  EXPECT_EQ(Nombre(), NombreMaxServeurs);
  // A known sender is still served.
  std::shared_ptr<TBufferDynamique> buffer;
  TypeContexteCanal* contexte = nullptr;
  EXPECT_TRUE(FClient->DonneesConnexion(AdresseDistantIPv4(QHostAddress(0x0A000001u), 5000), 0, buffer, contexte));
  // A refused sender is never listed.
  FClient->ReinitialiserServeurs();
  FClient->SurRequeteConnexion =
      TCommunicationIp::TSurRequeteConnexion::Fonction([](TObject*, const TypeAdresseDistant&) { return false; });
  EXPECT_FALSE(FClient->DonneesConnexion(AdresseDistantIPv4(QHostAddress(0x0A000001u), 5000), 1, buffer, contexte));
  EXPECT_EQ(Nombre(), 0u);
}

TEST_F(CommunicationUdp, PortDejaUtilise)
{
  TServeurUdp& a = Serveur(QStringLiteral("a.kol"));
  TServeurUdp b(QStringLiteral("b.kol"));
  b.PortLocal = a.Port();
  try {
    b.Activer();
    FAIL() << "activation on a port in use";
  } catch (const EActivationImpossible& e) {
    EXPECT_EQ(QString::number(e.PortNum()), a.Port());
  }
  TServeurUdp c(QStringLiteral("c.kol"));
  c.PortLocal = QStringLiteral("pas-un-service");
  EXPECT_THROW(c.Activer(), EConversionPortImpossible);
}

// An error with no meaning of its own carries the system's number and text, not Qt's.
TEST_F(CommunicationUdp, ErreurSystemeNonNommee)
{
  TServeurUdp d(QStringLiteral("d.kol"));
  d.AdresseLocale = QStringLiteral("192.0.2.1"); // an address of no interface here
  try {
    d.Activer();
    FAIL() << "bound to an address of no interface";
  } catch (const EErreurReseau& e) {
    EXPECT_EQ(e.CodeErreur(), EADDRNOTAVAIL);
    EXPECT_EQ(e.AdrDistant(), QString::fromLocal8Bit(std::strerror(EADDRNOTAVAIL)));
    EXPECT_EQ(e.Message(), Format(Type_CommIp_RS_ErreurReseauFormat,
                                  {Format(QStringLiteral("(%d)"), {int32_t(EADDRNOTAVAIL)}), e.AdrDistant()}));
  }
}

} // namespace

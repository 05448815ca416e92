#include "net/transport/CommunicationUdp.h"
#include "net/transport/VHIPAddress.h"
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>

namespace kol {

namespace {

QString& ReglageDiffusion()
{
  static QString adresse = TIPAddress::Broadcast().ToString();
  return adresse;
}

const TypeServeurIP& Serveur(const void* p)
{
  return *static_cast<const TypeServeurIP*>(p);
}

int32_t ComparerAdresses(const void*, const void* a, const void* b, int32_t)
{
  return std::memcmp(Serveur(a).Adresse.data(), Serveur(b).Adresse.data(), 16);
}

int32_t ComparerIdents(const void*, const void* a, const void* b, int32_t)
{
  const int32_t x = Serveur(a).IdentConnexion, y = Serveur(b).IdentConnexion;
  return x < y ? -1 : x > y ? 1 : 0;
}

int32_t ComparerAffichage(const void*, const void* a, const void* b, int32_t)
{
  const TypeServeurIP& x = Serveur(a);
  const TypeServeurIP& y = Serveur(b);
  if (x.Visible != y.Visible) return x.Visible ? -1 : 1;
  return QString::compare(x.Fichier.VersChaine(), y.Fichier.VersChaine());
}

// Socket codes of the errors that have a meaning of their own.
constexpr int32_t ErreurBloquante = 10035;
constexpr int32_t ErreurAdresseUtilisee = 10048;
constexpr int32_t ErreurNomSansDonnees = 11004;

// The socket's last failure, errno being read right after the failed call: the three errors that have a meaning of
// their own keep their socket codes, the others carry the system's number and text.
TypeErreurSysteme ErreurSocket(const QAbstractSocket& s, int numero)
{
  switch (s.error()) {
  case QAbstractSocket::TemporaryError: return {ErreurBloquante, s.errorString()};
  case QAbstractSocket::AddressInUseError: return {ErreurAdresseUtilisee, s.errorString()};
  case QAbstractSocket::HostNotFoundError: return {ErreurNomSansDonnees, s.errorString()};
  default: return ErreurSysteme(numero, s.errorString());
  }
}

// A timer that may be let go from its own notification.
std::shared_ptr<QTimer> NouveauTimer()
{
  return std::shared_ptr<QTimer>(new QTimer, [](QTimer* t) {
    t->stop();
    t->disconnect();
    t->deleteLater();
  });
}

} // namespace

QString AdresseDiffusionUdp()
{
  return ReglageDiffusion();
}
void DefinirAdresseDiffusionUdp(const QString& aAdresse)
{
  ReglageDiffusion() = aAdresse;
}

TypeAdresseDistant AdresseDistantIPv4(const QHostAddress& aAdresse, uint16_t aPort)
{
  TypeAdresseDistant a{};
  a[0] = uint8_t(AF_INET_);
  bool ipv4 = false;
  const uint32_t ip = aAdresse.toIPv4Address(&ipv4);
  qToBigEndian<uint16_t>(aPort, a.data() + 2);
  if (ipv4) qToBigEndian<uint32_t>(ip, a.data() + 4);
  return a;
}

QHostAddress AdresseDeSockAddr(const TypeAdresseDistant& aAdresse, uint16_t& aPort)
{
  aPort = qFromBigEndian<uint16_t>(aAdresse.data() + 2);
  return QHostAddress(qFromBigEndian<uint32_t>(aAdresse.data() + 4));
}

// ---- table ----

TXiServeurPresent::TXiServeurPresent()
{
  FIndexAdresse = DeclarerIndexParFonction(true, &ComparerAdresses, nullptr);
  FIndexIdent = DeclarerIndexParFonction(false, &ComparerIdents, nullptr);
  FIndexAffichage = DeclarerIndexParFonction(false, &ComparerAffichage, nullptr);
}

uint32_t TXiServeurPresent::ChercherAdresse(const TypeAdresseDistant& aAdresse)
{
  TypeServeurIP clef;
  clef.Adresse = aAdresse;
  return FIndexAdresse->Chercher(clef);
}

uint32_t TXiServeurPresent::ChercherIdent(int32_t aIdentConnexion)
{
  TypeServeurIP clef;
  clef.IdentConnexion = aIdentConnexion;
  return FIndexIdent->Chercher(clef);
}

// ---- TCommunicationUdp ----

TCommunicationUdp::TCommunicationUdp() : AdresseDiffusion(AdresseDiffusionUdp())
{
  Protocole = TypeDefinitionProtocole::UDP;
  InitialiserContextesCanal(Contextes);
  AjouterOrdre(CM_ENVOYER_OrdreReseau, QStringLiteral("CM_ENVOYER_OrdreReseau"),
               TypeTraitementOrdre(this, &TCommunicationUdp::ReceptionOrdreReseau), uint32_t(-1),
               TypeEnvoiOrdreReseau::TailleEntete);
  AjouterOrdre(CM_REPONDRE_OrdreReseau, QStringLiteral("CM_REPONDRE_OrdreReseau"),
               TypeTraitementOrdre(this, &TCommunicationUdp::ReceptionReponseOrdreReseau), uint32_t(-1),
               TypeReponseOrdreReseau::TailleEntete);
}

TCommunicationUdp::~TCommunicationUdp()
{
  if (FSocket) QObject::disconnect(FSocket.get(), nullptr, &FContexteQt, nullptr);
}

bool TCommunicationUdp::ReceptionOrdreReseau(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange&,
                                             uint32_t, const uint8_t* aParametre, uint32_t aTaille)
{
  return DelivrerOrdreReseau(aAdresseDistant, aParametre, aTaille);
}

bool TCommunicationUdp::ReceptionReponseOrdreReseau(const TypeAdresseDistant& aAdresseDistant,
                                                    const TypeInfosEchange& aInfos, uint32_t, const uint8_t* aParametre,
                                                    uint32_t aTaille)
{
  return DelivrerReponseOrdreReseau(aAdresseDistant, aInfos, aParametre, aTaille);
}

uint16_t TCommunicationUdp::PortLie() const
{
  return FSocket ? FSocket->localPort() : 0;
}

void TCommunicationUdp::DemanderPresence()
{
  uint8_t p[TailleDemandePresence] = {};
  p[0] = uint8_t(GenreApplication);
  NomApplication.EcrireOctets(p + 1);
  EnvoyerOrdre({0, TypeGenreEchange::GE_Diffusion}, CM_DEMANDER_PRESENCE, 1, p, sizeof p);
}

int32_t TCommunicationUdp::DerniereErreur(bool aRafraichir)
{
  if (aRafraichir && FSocket && FSocket->error() != QAbstractSocket::UnknownSocketError)
    DerniereErreurUdp = ErreurSocket(*FSocket, 0).Code;
  return DerniereErreurUdp;
}

void TCommunicationUdp::ErreurSocketUdp(int32_t aCode, const QString& aTexte)
{
  DerniereErreurUdp = aCode;
  switch (aCode) {
  case ErreurBloquante: return;
  case ErreurAdresseUtilisee: throw EActivationImpossible(TypeDefinitionProtocole::UDP, ResoudrePort(PortLocal, "udp"));
  case ErreurNomSansDonnees: throw EConversionPortImpossible(PortLocal);
  default: throw EErreurReseau(aCode, aTexte);
  }
}

bool TCommunicationUdp::ActiverCommunication()
{
  Tracer(
      QStringLiteral("TCommunicationUdp(%x).ActiverCommunication (port local = \"%s\", adresse locale = \"%s\") --->"),
      {uint32_t(quintptr(this)), PortLocal, AdresseLocale});
  if (FSocket) QObject::disconnect(FSocket.get(), nullptr, &FContexteQt, nullptr);
  FSocket.reset(new QUdpSocket);
  QObject::connect(FSocket.get(), &QUdpSocket::readyRead, &FContexteQt,
                   [this] { Proteger([this] { DonneesRecues(); }); });
  ReinitialiserErreur();
  const int32_t port = ResoudrePort(PortLocal, "udp");
  if (port < 0) ErreurSocketUdp(ErreurNomSansDonnees, QString());
  const auto ip = TIPAddress::Parse(AdresseLocale);
  errno = 0;
  if (!FSocket->bind(ip ? QHostAddress(ip->ToString()) : QHostAddress::AnyIPv4, quint16(port),
                     QAbstractSocket::DontShareAddress)) {
    const TypeErreurSysteme e = ErreurSocket(*FSocket, errno);
    ErreurSocketUdp(e.Code, e.Texte);
  }
  FAdressesLocales = QNetworkInterface::allAddresses();
  const bool r = TCommunicationIp::ActiverCommunication();
  const int oui = 1;
  ::setsockopt(int(FSocket->socketDescriptor()), SOL_SOCKET, SO_BROADCAST, &oui, sizeof oui);
  return r;
}

bool TCommunicationUdp::DesactiverCommunication(uint8_t aMode)
{
  const bool r = TCommunicationIp::DesactiverCommunication(aMode);
  if (FSocket) {
    QObject::disconnect(FSocket.get(), nullptr, &FContexteQt, nullptr);
    FSocket->close();
  }
  Tracer(QStringLiteral("TCommunicationUdp(%x).DesactiverCommunication () --->"), {uint32_t(quintptr(this))});
  return r;
}

bool TCommunicationUdp::DonneesConnexion(const TypeAdresseDistant&, int, std::shared_ptr<TBufferDynamique>&,
                                         TypeContexteCanal*&)
{
  return false;
}

void TCommunicationUdp::DonneesRecues()
{
  QByteArray datagramme(TailleMaxDatagramme, Qt::Uninitialized);
  while (FSocket && Actif && FSocket->hasPendingDatagrams()) {
    QHostAddress emetteur;
    quint16 port = 0;
    const qint64 n = FSocket->readDatagram(datagramme.data(), datagramme.size(), &emetteur, &port);
    if (n < 0) break;
    // Our own broadcast, come back.
    if (port == FSocket->localPort() && FAdressesLocales.contains(emetteur)) continue;
    if (!AccepteReceptions() || n == 0) continue;
    const TypeAdresseDistant adresse = AdresseDistantIPv4(emetteur, port);
    std::shared_ptr<TBufferDynamique> buffer; // held: the server may be removed while its orders run
    TypeContexteCanal* contexte = nullptr;
    if (!DonneesConnexion(adresse, 1, buffer, contexte) || !buffer) continue;
    buffer->Put(datagramme.constData(), int32_t(n));
    TraiterTrames(*buffer, adresse, QString(), *contexte);
  }
}

void TCommunicationUdp::EnvoyerDatagramme(const TypeAdresseDistant& aAdresse, const uint8_t* aTrame, uint32_t aTaille)
{
  if (!FSocket) return;
  const QByteArray trame =
      ChiffrerTrame(QByteArray::fromRawData(reinterpret_cast<const char*>(aTrame), qsizetype(aTaille)), Contextes[0]);
  uint16_t port = 0;
  const QHostAddress hote = AdresseDeSockAddr(aAdresse, port);
  errno = 0;
  if (FSocket->writeDatagram(trame, hote, port) < 0) {
    const TypeErreurSysteme e = ErreurSocket(*FSocket, errno);
    ErreurSocketUdp(e.Code, e.Texte);
  }
}

// ---- TCommunicationUdpClient ----

TCommunicationUdpClient::TCommunicationUdpClient()
    : FServeurs(std::make_unique<TXiServeurPresent>()), FTimerPresence(std::make_unique<QTimer>())
{
  AjouterOrdre(CM_SIGNALER_PRESENCE, QStringLiteral("CM_SIGNALER_PRESENCE"),
               TypeTraitementOrdre(this, &TCommunicationUdpClient::ReceptionPresence), 0, 0);
  QObject::connect(FTimerPresence.get(), &QTimer::timeout, &FContexteQt,
                   [this] { Proteger([this] { DemanderPresence(); }); });
}

TCommunicationUdpClient::~TCommunicationUdpClient()
{
  if (Actif) Desactiver(0, true);
  FTimerPresence->stop();
  ViderServeurs();
}

void TCommunicationUdpClient::Notifier()
{
  if (SurChangementServeurs) SurChangementServeurs(this);
}

void TCommunicationUdpClient::RetirerServeur(uint32_t aNumero, bool aNotifier)
{
  TypeServeurIP s;
  if (!FServeurs->LireArticle(aNumero, s)) return;
  SignalerDeconnexion(s.IdentConnexion, 0);
  s.BuffersCommunication[0].reset();
  s.BuffersCommunication[1].reset();
  s.TimerInactivite.reset();
  FServeurs->Supprimer(aNumero);
  if (aNotifier) Notifier();
}

void TCommunicationUdpClient::ViderServeurs()
{
  for (uint32_t n : FServeurs->FIndexAdresse->ListeNumeros()) RetirerServeur(n, false);
  FServeurs->Vider();
  Notifier();
}

void TCommunicationUdpClient::ReinitialiserServeurs()
{
  ViderServeurs();
  FServeurs = std::make_unique<TXiServeurPresent>();
  Notifier();
}

void TCommunicationUdpClient::ServeurExpire(int32_t aIdentConnexion)
{
  if (const uint32_t n = FServeurs->ChercherIdent(aIdentConnexion)) RetirerServeur(n, true);
}

void TCommunicationUdpClient::CreerFiles(TypeServeurIP& aServeur)
{
  aServeur.BuffersCommunication[0] = std::make_shared<TBufferDynamique>();
  aServeur.BuffersCommunication[1] = std::make_shared<TBufferDynamique>();
}

uint32_t TCommunicationUdpClient::AjouterServeur(const TypeAdresseDistant& aAdresse, bool aAvecFiles)
{
  if (!AccepterConnexion(aAdresse)) return 0;
  if (FServeurs->NombreArticles() >= NombreMaxServeurs) return 0;
  TypeServeurIP s;
  s.Adresse = aAdresse;
  s.IdentConnexion = NumeroServeurSuivant;
  if (aAvecFiles) {
    CreerFiles(s);
    s.TimerInactivite = NouveauTimer();
    s.TimerInactivite->setSingleShot(true);
    const int32_t ident = s.IdentConnexion;
    QObject::connect(s.TimerInactivite.get(), &QTimer::timeout, &FContexteQt,
                     [this, ident] { Proteger([this, ident] { ServeurExpire(ident); }); });
    s.TimerInactivite->start(DelaiInactivite);
  }
  const uint32_t n = FServeurs->Creer(s);
  if (int32_t(n) <= 0) return 0;
  ++NumeroServeurSuivant;
  Notifier();
  return n;
}

bool TCommunicationUdpClient::DonneesConnexion(const TypeAdresseDistant& aAdresse, int aDirection,
                                               std::shared_ptr<TBufferDynamique>& aBuffer,
                                               TypeContexteCanal*& aContexte)
{
  if (aDirection < 0 || aDirection > 1) return false;
  uint32_t n = FServeurs->ChercherAdresse(aAdresse);
  if (n != 0) {
    TypeServeurIP s;
    FServeurs->LireArticle(n, s);
    if (!s.BuffersCommunication[0] || !s.TimerInactivite) {
      // Listed from a presence notice alone: it gets its queues and its silence timer now.
      if (!s.BuffersCommunication[0]) CreerFiles(s);
      if (!s.TimerInactivite) {
        s.TimerInactivite = NouveauTimer();
        s.TimerInactivite->setSingleShot(true);
        const int32_t ident = s.IdentConnexion;
        QObject::connect(s.TimerInactivite.get(), &QTimer::timeout, &FContexteQt,
                         [this, ident] { Proteger([this, ident] { ServeurExpire(ident); }); });
      }
      FServeurs->Modifier(n, s);
    }
    s.TimerInactivite->stop();
    s.TimerInactivite->start(DelaiInactivite);
  } else {
    n = AjouterServeur(aAdresse, true);
    if (n == 0) return false;
  }
  TypeServeurIP s;
  FServeurs->LireArticle(n, s);
  aBuffer = s.BuffersCommunication[aDirection];
  aContexte = &Contextes[aDirection];
  return true;
}

bool TCommunicationUdpClient::ReceptionPresence(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange&,
                                                uint32_t, const uint8_t*, uint32_t)
{
  uint32_t n = FServeurs->ChercherAdresse(aAdresseDistant);
  if (n == 0) n = AjouterServeur(aAdresseDistant, false);
  if (n == 0) return true;
  TypeServeurIP s;
  FServeurs->LireArticle(n, s);
  DemanderHost(InfosConnexion(s.IdentConnexion));
  return true;
}

bool TCommunicationUdpClient::ReceptionHostServeur(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange&,
                                                   uint32_t, const uint8_t* aParametre, uint32_t aTaille)
{
  const uint32_t n = FServeurs->ChercherAdresse(aAdresseDistant);
  if (n == 0) return true;
  const TypeEnvoiHostServeur host = TypeEnvoiHostServeur::DepuisOctets(ConvertirHostServeur(aParametre, aTaille));
  TypeServeurIP s;
  FServeurs->LireArticle(n, s);
  try {
    // Through text: a length byte beyond its capacity is refused here, before the table's orderings read it.
    s.Host = TypeChaineCourte30Ansi(host.Host.VersChaine());
    s.Fichier = TypeChaineCourte50Ansi(host.NomFichier.VersChaine());
    s.IdentifiantBase = TypeChaineCourte40Ansi(host.IdentifiantBase.VersChaine());
    (void)host.VersionBase.NomApplication.VersChaine();
  } catch (const Exception&) {
    return true;
  }
  s.PortTCPEcoute = host.PortTCP;
  s.VersionBase = host.VersionBase;
  s.Visible = true;
  FServeurs->Modifier(n, s);
  const bool r = SignalerHostServeur(s.IdentConnexion, aAdresseDistant, host);
  Notifier();
  return r;
}

bool TCommunicationUdpClient::ReceptionDeconnexion(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange&,
                                                   uint32_t, const uint8_t*, uint32_t)
{
  if (const uint32_t n = FServeurs->ChercherAdresse(aAdresseDistant)) RetirerServeur(n, true);
  return true;
}

bool TCommunicationUdpClient::ReceptionDemandeHost(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange&,
                                                   uint32_t, const uint8_t*, uint32_t)
{
  const uint32_t n = FServeurs->ChercherAdresse(aAdresseDistant);
  if (n == 0) return true;
  TypeServeurIP s;
  FServeurs->LireArticle(n, s);
  EnvoyerHostClient(InfosConnexion(s.IdentConnexion));
  return true;
}

void TCommunicationUdpClient::EnvoyerTrame(const TypeInfosEchange& aInfos, const uint8_t* aTrame, uint32_t aTaille)
{
  try {
    switch (aInfos.Genre) {
    case TypeGenreEchange::GE_TousConnectes:
      for (uint32_t n : FServeurs->FIndexAdresse->ListeNumeros()) {
        TypeServeurIP s;
        if (FServeurs->LireArticle(n, s)) EnvoyerDatagramme(s.Adresse, aTrame, aTaille);
      }
      break;
    case TypeGenreEchange::GE_Unique:
      if (const uint32_t n = FServeurs->ChercherIdent(aInfos.IdentConnexion)) {
        TypeServeurIP s;
        if (FServeurs->LireArticle(n, s)) EnvoyerDatagramme(s.Adresse, aTrame, aTaille);
      }
      break;
    case TypeGenreEchange::GE_Diffusion: {
      const int32_t port = ResoudrePort(PortServeur, "udp");
      if (port < 0) throw EConversionPortImpossible(PortServeur);
      const auto ip = TIPAddress::Parse(AdresseDiffusion);
      const TIPEndPoint cible(ip ? *ip : TIPAddress::Broadcast(), port);
      const QByteArray sockaddr = cible.VersSockAddr();
      TypeAdresseDistant a{};
      std::memcpy(a.data(), sockaddr.constData(), std::min<size_t>(16, size_t(sockaddr.size())));
      EnvoyerDatagramme(a, aTrame, aTaille);
      break;
    }
    default: break;
    }
  } catch (const EExceptionReseau&) {
    throw;
  } catch (const Exception& e) {
    ErreurSocketUdp(0, e.Message());
  }
}

bool TCommunicationUdpClient::ActiverCommunication()
{
  Tracer(QStringLiteral(
             "TCommunicationUdpClient(%x).ActiverCommunication (port serveur = \"%s\", adresse serveur = \"%s\") --->"),
         {uint32_t(quintptr(this)), PortServeur, AdresseServeur});
  ReinitialiserServeurs();
  const bool r = TCommunicationUdp::ActiverCommunication();
  FTimerPresence->start(DelaiPresence);
  Actif = r;
  DemanderPresence();
  return r;
}

bool TCommunicationUdpClient::DesactiverCommunication(uint8_t aMode)
{
  FTimerPresence->stop();
  const bool r = TCommunicationUdp::DesactiverCommunication(aMode);
  ViderServeurs();
  return r;
}

} // namespace kol

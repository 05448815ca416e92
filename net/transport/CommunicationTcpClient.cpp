#include "net/transport/CommunicationTcpClient.h"
#include "core/object/Sources.h"
#include "net/files/TraceSimple.h"
#include "net/platform/ComposantRegistre.h"
#include "net/transport/Chiffreur.h"
#include "net/transport/VHIPAddress.h"
#include "platform/paths/Chemins.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>
#include <cerrno>

namespace kol {

namespace {

// The errors that come from a failed system call, whose number errno still holds when the socket reports them; the
// others (the peer's close, Qt's own time-outs and checks) have no system number.
bool ErreurDUnAppelSysteme(QAbstractSocket::SocketError erreur)
{
  switch (erreur) {
  case QAbstractSocket::ConnectionRefusedError:
  case QAbstractSocket::SocketAccessError:
  case QAbstractSocket::SocketResourceError:
  case QAbstractSocket::NetworkError:
  case QAbstractSocket::AddressInUseError:
  case QAbstractSocket::SocketAddressNotAvailableError:
  case QAbstractSocket::UnsupportedSocketOperationError: return true;
  default: return false;
  }
}

TErrorEvent GenreErreur(QAbstractSocket::SocketError erreur, bool connecte)
{
  switch (erreur) {
  case QAbstractSocket::HostNotFoundError: return TErrorEvent::eeLookup;
  case QAbstractSocket::RemoteHostClosedError: return TErrorEvent::eeDisconnect;
  case QAbstractSocket::ConnectionRefusedError: return TErrorEvent::eeConnect;
  default: return connecte ? TErrorEvent::eeReceive : TErrorEvent::eeConnect;
  }
}

} // namespace

TCommunicationTcpClient::TCommunicationTcpClient()
{
  InitialiserContextesCanal(ContextesCanal);
  AjouterOrdre(CM_ENVOYER_IDENT_CONNEXION, QStringLiteral("CM_ENVOYER_IDENT_CONNEXION"),
               TypeTraitementOrdre(this, &TCommunicationTcpClient::ReceptionIdentConnexion), 8, 8);
  AjouterOrdre(CM_DEBUT_REQUETE, QStringLiteral("CM_DEBUT_REQUETE"),
               TypeTraitementOrdre(this, &TCommunicationTcpClient::ReceptionDebutRequete), 0, 0);
  AjouterOrdre(CM_FIN_REQUETE, QStringLiteral("CM_FIN_REQUETE"),
               TypeTraitementOrdre(this, &TCommunicationTcpClient::ReceptionFinRequete), 0, 0);
  AjouterOrdre(CM_REPONDRE_ORDRE_UTIL, QStringLiteral("CM_REPONDRE_ORDRE_UTIL"),
               TypeTraitementOrdre(this, &TCommunicationTcpClient::ReceptionOrdreUtil), 5, 5);
  AjouterOrdre(CM_REPONDRE_TRAITEMENT_LONG, QStringLiteral("CM_REPONDRE_TRAITEMENT_LONG"),
               TypeTraitementOrdre(this, &TCommunicationTcpClient::ReceptionReponseTraitementLong), 1, 1);
  AjouterOrdre(CM_TRAITEMENT_LONG_MODIFIE, QStringLiteral("CM_TRAITEMENT_LONG_MODIFIE"),
               TypeTraitementOrdre(this, &TCommunicationTcpClient::ReceptionTraitementLongModifie), 403, 403);
}

TCommunicationTcpClient::~TCommunicationTcpClient()
{
  if (Actif) Desactiver(0, true);
  Trace = nullptr;
  FTraceDebug.reset();
  if (FSocket) QObject::disconnect(FSocket.get(), nullptr, &FContexteQt, nullptr);
  if (FSocketEcoute) QObject::disconnect(FSocketEcoute.get(), nullptr, &FContexteQt, nullptr);
  FSocket.reset();
  FSocketEcoute.reset();
}

QTcpSocket* TCommunicationTcpClient::SocketClient() const
{
  if (ModeSocket == 0) return FSocket.get();
  if (ModeSocket == 1) return FSocketAccepte;
  return nullptr;
}

TypeInfosEchange TCommunicationTcpClient::InfosConnexion(int32_t aIdentConnexion) const
{
  return {aIdentConnexion != 0 ? aIdentConnexion : IdentConnexion, TypeGenreEchange::GE_Unique};
}

// ---- sockets ----

void TCommunicationTcpClient::BrancherSocket(QTcpSocket* s)
{
  QObject::connect(s, &QTcpSocket::readyRead, &FContexteQt, [this, s] { Proteger([this, s] { LireDonnees(s); }); });
  QObject::connect(s, &QTcpSocket::bytesWritten, &FContexteQt, [this, s] {
    if (s != SocketClient()) return;
    TSocketTcp socket(s);
    Proteger([&] { EcrireDonnees(&socket, BufferEmission); });
  });
  QObject::connect(s, &QTcpSocket::disconnected, &FContexteQt,
                   [this, s] { Proteger([this, s] { DeconnexionSocket(s); }); });
  QObject::connect(s, &QTcpSocket::errorOccurred, &FContexteQt, [this, s](QAbstractSocket::SocketError e) {
    const int numero = ErreurDUnAppelSysteme(e) ? errno : 0;
    Proteger([&] { ErreurSocket(s, GenreErreur(e, Connecte), ErreurSysteme(numero, s->errorString()).Code); });
  });
}

void TCommunicationTcpClient::CreerSocket()
{
  LibererSocket();
  FSocket = std::make_unique<QTcpSocket>();
  QTcpSocket* s = FSocket.get();
  // Orders are small request/answer exchanges: without this, each one waits for a delayed acknowledgement.
  QObject::connect(s, &QTcpSocket::connected, &FContexteQt, [this, s] {
    s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Proteger([this, s] { ConnexionSocket(s); });
  });
  BrancherSocket(s);
  Connecte = false;
  IdentConnexion = 0;
}

void TCommunicationTcpClient::LibererSocket()
{
  // The socket may be the one whose notification runs now: it goes once that is over.
  if (FSocket) {
    QObject::disconnect(FSocket.get(), nullptr, &FContexteQt, nullptr);
    FSocket.release()->deleteLater();
  }
  if (FSocketEcoute) {
    QObject::disconnect(FSocketEcoute.get(), nullptr, &FContexteQt, nullptr);
    if (FSocketAccepte) QObject::disconnect(FSocketAccepte, nullptr, &FContexteQt, nullptr);
    FSocketEcoute.release()->deleteLater();
  }
  FSocketAccepte = nullptr;
}

bool TCommunicationTcpClient::ActiverCommunication()
{
  Tracer(QStringLiteral(
             "TCommunicationTcpClient(%x).ActiverCommunication (port serveur = \"%s\", adresse serveur = \"%s\") --->"),
         {uint32_t(quintptr(this)), PortServeur, AdresseServeur});
  CreerSocket();
  // A new stream: nothing of the previous connection may be read or sent on it.
  BufferEmission.Clear();
  BufferReception.Clear();
  if (ModeSocket == 0) {
    const int32_t port = ResoudrePort(PortServeur, "tcp");
    if (port < 0) return false;
    if (const auto ip = TIPAddress::Parse(AdresseServeur))
      FSocket->connectToHost(QHostAddress(ip->ToString()), quint16(port));
    else
      FSocket->connectToHost(AdresseServeur, quint16(port));
    return TCommunicationTcp::ActiverCommunication();
  }
  if (ModeSocket == 1) {
    const int32_t port = ResoudrePort(PortLocal, "tcp");
    if (port < 0) return false;
    FSocketEcoute = std::make_unique<QTcpServer>();
    QTcpServer* serveur = FSocketEcoute.get();
    QObject::connect(serveur, &QTcpServer::newConnection, &FContexteQt, [this, serveur] {
      while (QTcpSocket* s = serveur->nextPendingConnection()) {
        if (FSocketAccepte) {
          // Only the first connection is used.
          s->abort();
          s->deleteLater();
          continue;
        }
        FSocketAccepte = s;
        BrancherSocket(s);
        Proteger([this, s] { ConnexionSocket(s); });
      }
    });
    const auto ip = TIPAddress::Parse(AdresseLocale);
    if (!serveur->listen(ip ? QHostAddress(ip->ToString()) : QHostAddress::AnyIPv4, quint16(port))) return false;
    return TCommunicationTcp::ActiverCommunication();
  }
  return false;
}

bool TCommunicationTcpClient::DesactiverCommunication(uint8_t aMode)
{
  Tracer(QStringLiteral("TCommunicationTcpClient(%x).DesactiverCommunication () --->"), {uint32_t(quintptr(this))});
  FDesactivationEnCours = true;
  const bool etaitConnecte = Connecte;
  QTcpSocket* socket = SocketClient();
  const bool r = TCommunicationTcp::DesactiverCommunication(aMode);
  // Closed without waiting for the notifications: what was written still goes out before the close.
  if (FSocket) {
    QObject::disconnect(FSocket.get(), nullptr, &FContexteQt, nullptr);
    FSocket->disconnectFromHost();
  }
  ChangerVerrou(false, TypeGenreProcess::GP_Client, 0);
  ChangerModeExclusif(false, TypeGenreProcess::GP_Client, 0);
  if (FSocketEcoute) FSocketEcoute->close();
  if (FSocketAccepte) {
    QObject::disconnect(FSocketAccepte, nullptr, &FContexteQt, nullptr);
    FSocketAccepte->disconnectFromHost();
    FSocketAccepte = nullptr;
  }
  InitialiserContextesCanal(ContextesCanal);
  if (!Disponible) TerminerAttente(false);
  ModeExclusifServeur = false;
  VerrouServeur = false;
  if (etaitConnecte) DeconnexionSocket(socket);
  FDesactivationEnCours = false;
  return r;
}

void TCommunicationTcpClient::ConnexionSocket(QTcpSocket* aSocket)
{
  Tracer(QStringLiteral("TCommunicationTcpClient.ConnexionSocket() --->"), {});
  CodeErreur = 0;
  Connecte = true;
  if (aSocket) IpServeur = aSocket->peerAddress().toString();
  if (SurConnexion) SurConnexion(this, IdentConnexion, 0);
  RelancerMaintien();
}

void TCommunicationTcpClient::DeconnexionSocket(QTcpSocket*)
{
  Tracer(QStringLiteral("TCommunicationTcpClient.DeconnexionSocket() --->"), {});
  Connecte = false;
  if (Actif && !FDesactivationEnCours) Desactiver(0, true);
  if (SurDeconnexionSocket) SurDeconnexionSocket(this, IdentConnexion, 0);
  Trace = nullptr;
  FTraceDebug.reset();
}

void TCommunicationTcpClient::SocketFermee(QTcpSocket*)
{
  if (!Disponible) TerminerAttente(false);
}

void TCommunicationTcpClient::FermerConnexion(QTcpSocket*)
{
  if (Actif && !FDesactivationEnCours) Desactiver(0, true);
}

void TCommunicationTcpClient::SignalerMauvaisFormat(const TypeAdresseDistant& aAdresseDistant, const QString& aMachine,
                                                    const QString& aRaison)
{
  FermerConnexion(SocketClient());
  TCommunicationTcp::SignalerMauvaisFormat(aAdresseDistant, aMachine, aRaison);
}

bool TCommunicationTcpClient::DonneesConnexion(QTcpSocket* aSocket, int aDirection, TBufferDynamique*& aBuffer,
                                               TypeContexteCanal*& aContexte, QString& aMachine)
{
  if (!aSocket || aSocket != SocketClient() || aDirection < 0 || aDirection > 1) return false;
  aBuffer = aDirection == 0 ? &BufferEmission : &BufferReception;
  aContexte = &ContextesCanal[aDirection];
  aMachine = aSocket->peerAddress().toString();
  return true;
}

void TCommunicationTcpClient::EnvoyerTrame(const TypeInfosEchange& aInfos, const uint8_t* aTrame, uint32_t aTaille)
{
  if (aInfos.Genre != TypeGenreEchange::GE_Unique) return;
  const QByteArray trame = ChiffrerTrame(
      QByteArray::fromRawData(reinterpret_cast<const char*>(aTrame), qsizetype(aTaille)), ContextesCanal[0]);
  QTcpSocket* s = SocketClient();
  TSocketTcp socket(s);
  EnvoyerDonnees(&socket, BufferEmission, reinterpret_cast<const uint8_t*>(trame.constData()), uint32_t(trame.size()));
  // Bytes left queued while the socket layer holds nothing would wait for a write event that never comes.
  if (s && !BufferEmission.EstVide() && s->bytesToWrite() == 0)
    QTimer::singleShot(0, &FContexteQt, [this] {
      if (QTcpSocket* c = SocketClient()) {
        TSocketTcp t(c);
        Proteger([&] { EcrireDonnees(&t, BufferEmission); });
      }
    });
}

// ---- waits ----

void TCommunicationTcpClient::TerminerAttente(bool aResultat)
{
  ResultatAttente = aResultat;
  Disponible = true;
}

bool TCommunicationTcpClient::EnvoyerEtAttendre(const TypeInfosEchange& aInfos, uint32_t aOrdreId, uint8_t aVersion,
                                                uint32_t aDelai, uint32_t aTaille, const void* aParametre)
{
  if (!QCoreApplication::instance()) return false;
  while (!Disponible && !QCoreApplication::closingDown())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const bool sauve = ResultatAttente;
  Disponible = false;
  ResultatAttente = false;
  std::unique_ptr<QTimer> limite;
  if (aDelai != 0) {
    limite = std::make_unique<QTimer>();
    limite->setSingleShot(true);
    QObject::connect(limite.get(), &QTimer::timeout, &FContexteQt, [this] { TerminerAttente(false); });
    limite->start(int(std::min<uint32_t>(aDelai, INT32_MAX)));
  }
  EnvoyerOrdre(aInfos, aOrdreId, aVersion, aParametre, aTaille);
  while (!Disponible && !QCoreApplication::closingDown())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  limite.reset();
  const bool resultat = ResultatAttente;
  ResultatAttente = sauve;
  return resultat;
}

// ---- senders ----

void TCommunicationTcpClient::DemanderLogin(uint32_t aProfilServeur, uint8_t aStatut, int32_t aIdentConnexion)
{
  uint8_t p[8] = {};
  qToLittleEndian<uint32_t>(aProfilServeur, p);
  p[4] = aStatut;
  EnvoyerOrdre(InfosConnexion(aIdentConnexion), CM_DEMANDER_LOGIN, 1, p, sizeof p);
}

void TCommunicationTcpClient::DemanderDeconnexion(int32_t aIdentConnexion)
{
  EnvoyerOrdre(InfosConnexion(aIdentConnexion), CM_DEMANDER_DECONNEXION);
  ModeExclusifClient = false;
  ModeExclusifServeur = false;
}

void TCommunicationTcpClient::GenererMasque()
{
  bool pris[32] = {};
  for (int i = 0; i < 16; ++i) {
    const uint32_t choix = uint32_t(32 - i);
    // Uniform in [0, choix): draws above the last whole multiple are redrawn.
    const uint32_t limite = UINT32_MAX - UINT32_MAX % choix;
    uint32_t x;
    do x = Aleatoire32();
    while (x >= limite);
    uint32_t r = x % choix;
    int position = 0;
    for (;; ++position) {
      if (pris[position]) continue;
      if (r == 0) break;
      --r;
    }
    pris[position] = true;
    uint8_t hasard = 0;
    OctetsAleatoires(&hasard, 1);
    Masque[size_t(i)] = uint8_t(position + (hasard & 0xE0));
  }
}

std::array<uint8_t, 32> TCommunicationTcpClient::CacherDansMasque(const std::array<uint8_t, 16>& aOctets) const
{
  std::array<uint8_t, 32> r;
  OctetsAleatoires(r.data(), r.size());
  for (size_t i = 0; i < 16; ++i) r[Masque[i] & 0x1F] = aOctets[i];
  return r;
}

void TCommunicationTcpClient::DemanderIdentification(uint8_t aOctet, const TypeLoginCrypte& aLogin,
                                                     const TypeLoginCrypte& aLoginEtendu, int32_t aIdentConnexion)
{
  GenererMasque();
  TChiffreurClientServeur chiffreur(aLogin, aLoginEtendu);
  const QByteArray enveloppe =
      chiffreur.Chiffrer(QByteArray(reinterpret_cast<const char*>(Masque.data()), qsizetype(Masque.size())));
  const QByteArray p = QByteArray(1, char(aOctet)) + enveloppe;
  EnvoyerOrdre(InfosConnexion(aIdentConnexion), CM_DEMANDER_IDENTIFICATION, 1, p.constData(), uint32_t(p.size()));
}

void TCommunicationTcpClient::DemanderAuthentification(
    const std::array<uint8_t, 16>& aSecret, const TypeLoginCrypte& aLogin, const TypeMotDePasseCrypte& aMotDePasse,
    const TypeLoginCrypte& aLoginEtendu, const TypeMotDePasseCrypte& aMotDePasseEtendu, int32_t aIdentConnexion)
{
  const std::array<uint8_t, 32> cache = CacherDansMasque(aSecret);
  OctetsAleatoires(Challenge.data(), Challenge.size());
  QByteArray clair(reinterpret_cast<const char*>(cache.data()), qsizetype(cache.size()));
  clair.append(reinterpret_cast<const char*>(Challenge.data()), qsizetype(Challenge.size()));
  TChiffreurClientServeur chiffreur(aLogin, aMotDePasse, aLoginEtendu, aMotDePasseEtendu);
  const QByteArray p = chiffreur.Chiffrer(clair);
  EnvoyerOrdre(InfosConnexion(aIdentConnexion), CM_DEMANDER_AUTHENTIFICATION, 1, p.constData(), uint32_t(p.size()));
}

void TCommunicationTcpClient::DemanderModeExclusif(uint8_t aOctet, int32_t aIdentConnexion)
{
  EnvoyerOrdre(InfosConnexion(aIdentConnexion), CM_DEMANDER_MODE_EXCLUSIF, 1, &aOctet, 1);
}

bool TCommunicationTcpClient::LibererModeExclusif(uint8_t aOctet1, uint8_t aOctet2, bool aAttendre,
                                                  int32_t aIdentConnexion)
{
  const uint8_t p[2] = {aOctet1, aOctet2};
  if (aAttendre) return EnvoyerEtAttendre(InfosConnexion(aIdentConnexion), CM_LIBERER_MODE_EXCLUSIF, 1, 0, 2, p);
  return EnvoyerOrdre(InfosConnexion(aIdentConnexion), CM_LIBERER_MODE_EXCLUSIF, 1, p, 2);
}

uint8_t TCommunicationTcpClient::SignalerTraitementLong(bool aDebut, const QString& aLibelle, int32_t aIdentConnexion)
{
  uint8_t p[1 + TypeChaineCourte200::TailleOctets] = {};
  p[0] = aDebut ? 1 : 0;
  TypeChaineCourte200(aLibelle).EcrireOctets(p + 1);
  EnvoyerEtAttendre(InfosConnexion(aIdentConnexion), CM_SIGNALER_TRAITEMENT_LONG, 1, 0, sizeof p, p);
  return ReponseTraitementLong;
}

void TCommunicationTcpClient::DebutRequete()
{
  RequeteEnCours = true;
  if (SurRequeteEnCours) SurRequeteEnCours(this);
}

void TCommunicationTcpClient::FinRequete()
{
  FinRequeteEnCours = true;
  struct Fin {
    TCommunicationTcpClient& c;
    ~Fin() { c.RequeteEnCours = c.FinRequeteEnCours = false; }
  } fin{*this};
  if (SurFinRequeteEnCours) SurFinRequeteEnCours(RequeteEnCours, FinRequeteEnCours);
}

// ---- flags ----

bool TCommunicationTcpClient::ChangerModeExclusifServeur(bool aValeur)
{
  const bool change = ModeExclusifServeur != aValeur;
  ModeExclusifServeur = aValeur;
  return change;
}

bool TCommunicationTcpClient::ChangerVerrouServeur(bool aValeur)
{
  const bool change = VerrouServeur != aValeur;
  VerrouServeur = aValeur;
  return change;
}

bool TCommunicationTcpClient::ChangerTraitementLongServeur(bool aValeur)
{
  TraitementLongServeur = aValeur;
  return true;
}

// ---- received orders ----

void TCommunicationTcpClient::OuvrirTraceDebug(int32_t aNumero)
{
  QString programme = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  if (programme.isEmpty()) programme = QStringLiteral("Kolvane");
  const QString fichier = platform::VersCheminDonnees(platform::RepertoireTraces() + QLatin1Char('/') + programme +
                                                      Format(QStringLiteral(".DebugME_%d.traces"), {aNumero}));
  ComposantRegistre::TRegistre registre;
  registre.Racine = QStringLiteral("Software\\Varnholt\\Traces");
  const int32_t niveau = registre.LireEntierMachine(QStringLiteral("DebugME"), 0);
  Trace = nullptr;
  FTraceDebug = std::make_unique<TTraceSimple>(QStringLiteral("DebugME"), false, 10, true, fichier);
  FTraceDebug->Activer(niveau);
  Trace = FTraceDebug.get();
}

bool TCommunicationTcpClient::ReceptionIdentConnexion(const TypeAdresseDistant&, const TypeInfosEchange& aInfos,
                                                      uint32_t, const uint8_t* aParametre, uint32_t aTaille)
{
  if (aTaille != 8) return true;
  const int32_t premier = qFromLittleEndian<int32_t>(aParametre);
  const int32_t second = qFromLittleEndian<int32_t>(aParametre + 4);
  if (premier == 0) {
    if (second == IdentConnexion) return true;
    IdentConnexion = aInfos.IdentConnexion;
  }
  if (SurIdentification) SurIdentification(premier, second);
  OuvrirTraceDebug(second);
  if (SurIdentConnexion) SurIdentConnexion(this, premier, second);
  if (premier == 0) EnvoyerHostClient(InfosConnexion(IdentConnexion));
  return true;
}

bool TCommunicationTcpClient::ReceptionDebutRequete(const TypeAdresseDistant&, const TypeInfosEchange& aInfos, uint32_t,
                                                    const uint8_t*, uint32_t)
{
  if (SurDebutRequete) SurDebutRequete(this, aInfos.IdentConnexion);
  return true;
}

bool TCommunicationTcpClient::ReceptionFinRequete(const TypeAdresseDistant&, const TypeInfosEchange& aInfos, uint32_t,
                                                  const uint8_t*, uint32_t)
{
  if (SurFinRequete) SurFinRequete(this, aInfos.IdentConnexion);
  return true;
}

bool TCommunicationTcpClient::ReceptionOrdreUtil(const TypeAdresseDistant&, const TypeInfosEchange& aInfos, uint32_t,
                                                 const uint8_t* aParametre, uint32_t)
{
  TerminerAttente(true);
  OctetOrdreUtil = aParametre[0];
  ValeurOrdreUtil = qFromLittleEndian<int32_t>(aParametre + 1);
  if (SurReponseOrdreUtil) SurReponseOrdreUtil(aInfos.IdentConnexion, OctetOrdreUtil, ValeurOrdreUtil);
  return true;
}

bool TCommunicationTcpClient::ReceptionReponseTraitementLong(const TypeAdresseDistant&, const TypeInfosEchange&,
                                                             uint32_t, const uint8_t* aParametre, uint32_t)
{
  ReponseTraitementLong = aParametre[0];
  TerminerAttente(true);
  return true;
}

bool TCommunicationTcpClient::ReceptionTraitementLongModifie(const TypeAdresseDistant&, const TypeInfosEchange& aInfos,
                                                             uint32_t, const uint8_t* aParametre, uint32_t)
{
  ChangerTraitementLong(aParametre[0] != 0, TypeGenreProcess::GP_Serveur, aInfos.IdentConnexion);
  return true;
}

bool TCommunicationTcpClient::ReceptionDemandeHost(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t,
                                                   const uint8_t*, uint32_t)
{
  EnvoyerHostClient(InfosConnexion(IdentConnexion));
  return true;
}

bool TCommunicationTcpClient::ReceptionHostServeur(const TypeAdresseDistant& aAdresseDistant,
                                                   const TypeInfosEchange& aInfos, uint32_t, const uint8_t* aParametre,
                                                   uint32_t aTaille)
{
  const QByteArray host = ConvertirHostServeur(aParametre, aTaille);
  return SignalerHostServeur(aInfos.IdentConnexion, aAdresseDistant, TypeEnvoiHostServeur::DepuisOctets(host));
}

} // namespace kol

#include "net/transport/CommunicationTcp.h"
#include "net/transport/MessagesAvecDelai.h"
#include "net/transport/VHIPAddress.h"
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace kol {

// ---- socket layer ----

int64_t TSocketTcp::OctetsEnAttente()
{
  return FSocket ? FSocket->bytesAvailable() : 0;
}

int64_t TSocketTcp::Recevoir(void* destination, int64_t longueur)
{
  return FSocket ? FSocket->read(static_cast<char*>(destination), longueur) : -1;
}

int64_t TSocketTcp::Envoyer(const void* source, int64_t longueur)
{
  if (!EstConnecte() || FSocket->bytesToWrite() >= SeuilEmission) return -1;
  return FSocket->write(static_cast<const char*>(source), longueur);
}

// After a run of chunks, so that a close right after (disconnection notice) loses nothing: flushing every chunk
// would cost a system call and two notifier changes for each kilobyte.
void TSocketTcp::Vider()
{
  if (EstConnecte()) FSocket->flush();
}

bool TSocketTcp::EstConnecte()
{
  return FSocket && FSocket->state() == QAbstractSocket::ConnectedState;
}

int64_t TSocketTcp::OctetsNonEmis()
{
  return FSocket ? FSocket->bytesToWrite() : 0;
}

TypeAdresseDistant AdresseDistantSocket(const QTcpSocket* socket)
{
  TypeAdresseDistant a{};
  a[0] = uint8_t(AF_INET_);
  if (!socket) return a;
  bool ipv4 = false;
  const uint32_t ip = socket->peerAddress().toIPv4Address(&ipv4);
  if (!ipv4) return a;
  qToBigEndian<uint16_t>(socket->peerPort(), a.data() + 2);
  qToBigEndian<uint32_t>(ip, a.data() + 4);
  return a;
}

// ---- TCommunicationTcp ----

TCommunicationTcp::TCommunicationTcp() : FTimerMaintien(std::make_unique<QTimer>())
{
  Protocole = TypeDefinitionProtocole::TCP;
  FTimerMaintien->setSingleShot(true);
  QObject::connect(FTimerMaintien.get(), &QTimer::timeout, &FContexteQt,
                   [this] { Proteger([this] { TimerMaintienEchu(); }); });
  AjouterOrdre(CM_ENVOYER_OrdreReseau, QStringLiteral("CM_ENVOYER_OrdreReseau"),
               TypeTraitementOrdre(this, &TCommunicationTcp::ReceptionOrdreReseau), uint32_t(-1),
               TypeEnvoiOrdreReseau::TailleEntete);
  AjouterOrdre(CM_REPONDRE_OrdreReseau, QStringLiteral("CM_REPONDRE_OrdreReseau"),
               TypeTraitementOrdre(this, &TCommunicationTcp::ReceptionReponseOrdreReseau), uint32_t(-1),
               TypeReponseOrdreReseau::TailleEntete);
}

TCommunicationTcp::~TCommunicationTcp() = default;

bool TCommunicationTcp::ReceptionOrdreReseau(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos,
                                             uint32_t, const uint8_t* aParametre, uint32_t aTaille)
{
  if (aTaille < 1 || aParametre[0] > 1) return true;
  if (!OrdreReseauAutorise(aAdresseDistant, aInfos)) return true;
  return DelivrerOrdreReseau(aAdresseDistant, aParametre, aTaille);
}

bool TCommunicationTcp::ReceptionReponseOrdreReseau(const TypeAdresseDistant& aAdresseDistant,
                                                    const TypeInfosEchange& aInfos, uint32_t, const uint8_t* aParametre,
                                                    uint32_t aTaille)
{
  return DelivrerReponseOrdreReseau(aAdresseDistant, aInfos, aParametre, aTaille);
}

bool TCommunicationTcp::ReceptionDeconnexion(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos,
                                             uint32_t, const uint8_t* aParametre, uint32_t aTaille)
{
  if (aTaille < uint32_t(TailleParametreDeconnexion)) return false;
  // A cause no disconnection mode has is refused like any malformed parameter.
  if (aParametre[0] > uint8_t(TypeModeDeconnexionApplicatif::MDA_DeconnexionParAdministrateurAvantRedemarrage)) {
    SignalerMauvaisFormat(aAdresseDistant, QString(), ChargerChaineRessource(Serialisation_RS_ErreurLectureFlux));
    return true;
  }
  if (OnDeconnexionApplicatif)
    OnDeconnexionApplicatif(this, aInfos.IdentConnexion, TypeModeDeconnexionApplicatif(aParametre[0]),
                            qFromLittleEndian<double>(aParametre + 8));
  return false;
}

bool TCommunicationTcp::OrdreReseauAutorise(const TypeAdresseDistant&, const TypeInfosEchange&)
{
  return false;
}

bool TCommunicationTcp::DonneesConnexion(QTcpSocket*, int, TBufferDynamique*&, TypeContexteCanal*&, QString&)
{
  return false;
}

void TCommunicationTcp::ConnexionSocket(QTcpSocket*) {}
void TCommunicationTcp::DeconnexionSocket(QTcpSocket*) {}
void TCommunicationTcp::SocketFermee(QTcpSocket*) {}

void TCommunicationTcp::TraiterErreurLecture(QTcpSocket* aSocket, const Exception&)
{
  FermerConnexion(aSocket);
}

void TCommunicationTcp::FermerConnexion(QTcpSocket*) {}

void TCommunicationTcp::TimerMaintienEchu()
{
  EnvoyerOrdre(InfosConnexion(0), CM_MAINTIEN);
}

TypeInfosEchange TCommunicationTcp::InfosConnexion(int32_t aIdentConnexion) const
{
  return {aIdentConnexion, TypeGenreEchange::GE_Unique};
}

void TCommunicationTcp::RelancerMaintien()
{
  if (!KeepSocketTcpAlive) return;
  FTimerMaintien->start(DelaiMaintien);
}

void TCommunicationTcp::EnvoyerDonnees(ISocketOctets* aSocket, TBufferDynamique& aEmission, const uint8_t* aOctets,
                                       uint32_t aTaille)
{
  FTimerMaintien->stop();
  uint32_t envoyes = 0;
  const bool connecte = aSocket && aSocket->EstConnecte();
  if (!connecte) {
    SocketFermee(nullptr);
    RelancerMaintien();
    return;
  }
  if (aEmission.EstVide()) {
    try {
      while (envoyes < aTaille && aSocket->EstConnecte()) {
        const int64_t morceau = std::min<int64_t>(aTaille - envoyes, TBufferDynamique::TailleMorceauEmission);
        const int64_t n = std::clamp<int64_t>(aSocket->Envoyer(aOctets + envoyes, morceau), -1, morceau);
        if (n > 0) envoyes += uint32_t(n);
        if (n < morceau) break;
      }
      if (envoyes > 0) aSocket->Vider();
    } catch (const Exception&) {
      envoyes = aTaille; // the rest is abandoned
    }
  } else {
    // Older bytes go first: the queue is flushed and the whole new data waits behind it.
    EcrireDonnees(aSocket, aEmission);
  }
  if (envoyes < aTaille && aSocket->EstConnecte()) {
    aEmission.Put(aOctets + envoyes, int32_t(aTaille - envoyes));
    if (aEmission.GetSize() + aSocket->OctetsNonEmis() > int64_t(TailleMaxTrame)) {
      FermerConnexion(nullptr);
      return;
    }
  }
  RelancerMaintien();
}

void TCommunicationTcp::EcrireDonnees(ISocketOctets* aSocket, TBufferDynamique& aEmission)
{
  FTimerMaintien->stop();
  if (aSocket && aSocket->EstConnecte()) {
    try {
      aEmission.EcrireSocket(*aSocket);
    } catch (const Exception&) {}
  }
  RelancerMaintien();
}

void TCommunicationTcp::LireDonnees(QTcpSocket* aSocket)
{
  TBufferDynamique* buffer = nullptr;
  TypeContexteCanal* contexte = nullptr;
  QString machine;
  if (!DonneesConnexion(aSocket, 1, buffer, contexte, machine)) return;
  try {
    TSocketTcp s(aSocket);
    buffer->LireSocket(s);
    TraiterTrames(*buffer, AdresseDistantSocket(aSocket), machine, *contexte);
  } catch (const Exception& e) {
    TraiterErreurLecture(aSocket, e);
  }
}

void TCommunicationTcp::ErreurSocket(QTcpSocket* aSocket, TErrorEvent aErreur, int32_t aCode)
{
  CodeErreur = aCode;
  ErreurEvenement = aErreur;
  if (SurErreurSocket) {
    SurErreurSocket(this, aSocket, aErreur, CodeErreur);
    return;
  }
  const QString hote =
      aSocket ? aSocket->peerName().isEmpty() ? aSocket->peerAddress().toString() : aSocket->peerName() : QString();
  if (aErreur != TErrorEvent::eeSend) FermerConnexion(aSocket);
  CodeErreur = 0;
  const TChaineRessource* texte = &Type_CommIp_RS_ErreurInconnue;
  switch (aErreur) {
  case TErrorEvent::eeGeneral: texte = &Type_CommIp_RS_ErreurGenerale; break;
  case TErrorEvent::eeSend: texte = &Type_CommIp_RS_ErreurEnvoi; break;
  case TErrorEvent::eeReceive: texte = &Type_CommIp_RS_ErreurLecture; break;
  case TErrorEvent::eeConnect: texte = &Type_CommIp_RS_ErreurConnexion; break;
  case TErrorEvent::eeDisconnect: texte = &Type_CommIp_RS_ErreurFermetureConnexion; break;
  case TErrorEvent::eeAccept: texte = &Type_CommIp_RS_ErreurAcceptationConnexion; break;
  case TErrorEvent::eeLookup: break;
  }
  if (aErreur == TErrorEvent::eeDisconnect) return;
  AfficherMessageTemporise(Format(Type_CommIp_RS_ErreurReseauFormat, {ChargerChaineRessource(*texte), hote}) +
                               QStringLiteral("\r\n") +
                               ChargerChaineRessource(Type_CommIp_RS_VerifierParametresCommunication),
                           QString(), 5000, TGenreBoiteMessage::gbmInformation, BoutonsMessage({bmValider}));
}

bool TCommunicationTcp::EnvoyerMessage(const TypeInfosEchange& aInfos, const QByteArray& aMessageStr)
{
  if (aMessageStr.size() != TailleMessageStr) return false;
  return EnvoyerOrdre(aInfos, CM_ENVOYER_MESSAGE, 1, aMessageStr.constData(), uint32_t(aMessageStr.size()));
}

bool TCommunicationTcp::ActiverCommunication()
{
  Tracer(
      QStringLiteral("TCommunicationTcp(%x).ActiverCommunication (port local = \"%s\", adresse locale = \"%s\") --->"),
      {uint32_t(quintptr(this)), PortLocal, AdresseLocale});
  return TCommunicationIp::ActiverCommunication();
}

bool TCommunicationTcp::DesactiverCommunication(uint8_t aMode)
{
  Tracer(QStringLiteral("TCommunicationTcp(%x).DesactiverCommunication (mode = %d) --->"),
         {uint32_t(quintptr(this)), int32_t(aMode)});
  const bool r = TCommunicationIp::DesactiverCommunication(aMode);
  FTimerMaintien->stop();
  ChangerVerrou(false, TypeGenreProcess::GP_Serveur, 0);
  ChangerModeExclusif(false, TypeGenreProcess::GP_Serveur, 0);
  TraitementLongClient = false;
  return r;
}

// ---- flags ----

void TCommunicationTcp::ChangerModeExclusif(bool aValeur, TypeGenreProcess aGenreProc, int32_t aIdentConnexion)
{
  bool change = false;
  if (aGenreProc == TypeGenreProcess::GP_Serveur)
    change = ChangerModeExclusifServeur(aValeur);
  else if (aGenreProc == TypeGenreProcess::GP_Client)
    change = ChangerModeExclusifClient(aValeur);
  else
    return;
  if (change) ModeExclusifModifie(aValeur, aGenreProc, aIdentConnexion);
}

void TCommunicationTcp::ChangerVerrou(bool aValeur, TypeGenreProcess aGenreProc, int32_t aIdentConnexion)
{
  bool change = false;
  if (aGenreProc == TypeGenreProcess::GP_Serveur)
    change = ChangerVerrouServeur(aValeur);
  else if (aGenreProc == TypeGenreProcess::GP_Client)
    change = ChangerVerrouClient(aValeur);
  else
    return;
  if (change) VerrouModifie(aValeur, aGenreProc, aIdentConnexion);
}

void TCommunicationTcp::ChangerTraitementLong(bool aValeur, TypeGenreProcess aGenreProc, int32_t aIdentConnexion)
{
  bool change = false;
  if (aGenreProc == TypeGenreProcess::GP_Serveur)
    change = ChangerTraitementLongServeur(aValeur);
  else if (aGenreProc == TypeGenreProcess::GP_Client)
    change = ChangerTraitementLongClient(aValeur);
  else
    return;
  if (change) TraitementLongModifie(aValeur, aGenreProc, aIdentConnexion);
}

bool TCommunicationTcp::ChangerModeExclusifClient(bool aValeur)
{
  const bool change = ModeExclusifClient != aValeur;
  ModeExclusifClient = aValeur;
  return change;
}

bool TCommunicationTcp::ChangerModeExclusifServeur(bool)
{
  return false;
}
bool TCommunicationTcp::ModeExclusifServeurActif() const
{
  return false;
}

void TCommunicationTcp::ModeExclusifModifie(bool aValeur, TypeGenreProcess aGenreProc, int32_t aIdentConnexion)
{
  if (SurChangementModeExclusif)
    SurChangementModeExclusif(this, aValeur, aGenreProc, aIdentConnexion, Valider, Action, IdentDemandeur);
  ModeExclusifModifieSuite(aValeur, aGenreProc, aIdentConnexion);
}

bool TCommunicationTcp::ChangerVerrouClient(bool aValeur)
{
  const bool change = VerrouClient != aValeur;
  VerrouClient = aValeur;
  return change;
}

bool TCommunicationTcp::ChangerVerrouServeur(bool)
{
  return false;
}

void TCommunicationTcp::VerrouModifie(bool aValeur, TypeGenreProcess aGenreProc, int32_t aIdentConnexion)
{
  if (SurChangementVerrouModeExclusif) SurChangementVerrouModeExclusif(this, aValeur, aGenreProc, aIdentConnexion);
  VerrouModifieSuite(aValeur, aGenreProc, aIdentConnexion);
}

bool TCommunicationTcp::ChangerTraitementLongClient(bool aValeur)
{
  TraitementLongClient = aValeur;
  return true;
}

bool TCommunicationTcp::ChangerTraitementLongServeur(bool)
{
  return true;
}

void TCommunicationTcp::TraitementLongModifie(bool aValeur, TypeGenreProcess aGenreProc, int32_t aIdentConnexion)
{
  if (SurChangementTraitementLongEnCours)
    SurChangementTraitementLongEnCours(this, aValeur, aGenreProc, aIdentConnexion);
  TraitementLongModifieSuite(aValeur, aGenreProc, aIdentConnexion);
}

} // namespace kol

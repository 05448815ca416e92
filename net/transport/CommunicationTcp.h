#pragma once
// The TCP logic shared by every TCP component: frames sent in 1,024-byte blocks with an emission queue, everything
// received read into the reception queue and decoded, socket error reports, the keep-alive timer, the network-order
// records, the applicative disconnection, and the exclusive-mode and long-processing flags.
#include "net/transport/BufferDynamique.h"
#include "net/transport/CommunicationIp.h"
#include <QObject>
#include <memory>

class QTcpSocket;
class QTimer;

namespace kol {

constexpr uint32_t CM_MAINTIEN = 0;
constexpr uint32_t CM_DEMANDER_LOGIN = 0x40001;
constexpr uint32_t CM_DEMANDER_DECONNEXION = 0x40002;
constexpr uint32_t CM_DEMANDER_IDENTIFICATION = 0x40101;
constexpr uint32_t CM_DEMANDER_AUTHENTIFICATION = 0x40103;
constexpr uint32_t CM_DEMANDER_MODE_EXCLUSIF = 0x60001;
constexpr uint32_t CM_LIBERER_MODE_EXCLUSIF = 0x60003;
constexpr uint32_t CM_SIGNALER_TRAITEMENT_LONG = 0x0C0001;
constexpr uint32_t CM_ENVOYER_MESSAGE = 18;

// What went wrong on a socket.
enum class TErrorEvent : uint8_t { eeGeneral, eeSend, eeReceive, eeConnect, eeDisconnect, eeAccept, eeLookup };

// The socket layer's view of a connected TCP socket, for the byte queues.
class TSocketTcp : public ISocketOctets {
public:
  // Above this many bytes waiting in the socket layer, sends are refused ("would block") and queue up in the
  // component instead, to go out on the next write event.
  static constexpr int64_t SeuilEmission = 4 * 1024 * 1024;

  explicit TSocketTcp(QTcpSocket* socket) : FSocket(socket) {}
  int64_t OctetsEnAttente() override;
  int64_t Recevoir(void* destination, int64_t longueur) override;
  int64_t Envoyer(const void* source, int64_t longueur) override;
  bool EstConnecte() override;
  int64_t OctetsNonEmis() override;
  void Vider() override;
  QTcpSocket* Socket() const { return FSocket; }

private:
  QTcpSocket* FSocket;
};

// The peer of a connected socket as a 16-byte socket address.
TypeAdresseDistant AdresseDistantSocket(const QTcpSocket* socket);

class TCommunicationTcp : public TCommunicationIp {
  KOL_CLASSE(TCommunicationTcp, TCommunicationIp)
public:
  using TSurConnexionSocket = TMethode<void(TObject* Sender, int32_t aIdentConnexion, int32_t aZero)>;
  using TSurIdentConnexion = TMethode<void(TObject* Sender, int32_t aValeur1, int32_t aValeur2)>;
  using TSurDeconnexionApplicatif =
      TMethode<void(TObject* Sender, int32_t aIdentConnexion, TypeModeDeconnexionApplicatif aCause, double aDateHeure)>;
  using TOnChangementModeExclusif =
      TMethode<void(TObject* Sender, bool aValeur, TypeGenreProcess aGenreProc, int32_t aIdentConnexion, bool aValider,
                    uint8_t aAction, int32_t aIdentDemandeur)>;
  using TOnChangementVerrouModeExclusif =
      TMethode<void(TObject* Sender, bool aValeur, TypeGenreProcess aGenreProc, int32_t aIdentConnexion)>;
  using TOnChangementTraitementLongEnCours =
      TMethode<void(TObject* Sender, bool aValeur, TypeGenreProcess aGenreProc, int32_t aIdentConnexion)>;
  // The handler decides; it may clear the code.
  using TSurErreurSocket = TMethode<void(TObject* Sender, QTcpSocket* aSocket, TErrorEvent aErreur, int32_t& aCode)>;

  TCommunicationTcp();
  ~TCommunicationTcp() override;

  TSurConnexionSocket SurConnexion;
  TSurConnexionSocket SurDeconnexionSocket;
  TSurIdentConnexion SurIdentConnexion;
  QString IpServeur;
  bool ModeExclusifClient = false;
  bool VerrouClient = false;
  uint8_t Action = 0;
  int32_t IdentDemandeur = 0;
  bool Valider = false;
  bool TraitementLongClient = false;
  TSurDeconnexionApplicatif OnDeconnexionApplicatif;
  int32_t CodeErreur = 0;
  TErrorEvent ErreurEvenement = TErrorEvent::eeGeneral;
  TOnChangementModeExclusif SurChangementModeExclusif;
  TOnChangementVerrouModeExclusif SurChangementVerrouModeExclusif;
  TOnChangementTraitementLongEnCours SurChangementTraitementLongEnCours;
  TSurErreurSocket SurErreurSocket;
  bool KeepSocketTcpAlive = false;
  // 60,000 ms after the last emission or connection; tests shorten it.
  int32_t DelaiMaintien = 60000;

  QTimer* TimerMaintien() const { return FTimerMaintien.get(); }

  // The dispatchers of change notices: the setter of the process kind, then the event when something changed.
  void ChangerModeExclusif(bool aValeur, TypeGenreProcess aGenreProc, int32_t aIdentConnexion);
  void ChangerVerrou(bool aValeur, TypeGenreProcess aGenreProc, int32_t aIdentConnexion);
  void ChangerTraitementLong(bool aValeur, TypeGenreProcess aGenreProc, int32_t aIdentConnexion);

  virtual bool ChangerModeExclusifClient(bool aValeur);
  virtual bool ChangerModeExclusifServeur(bool aValeur);
  virtual bool ModeExclusifServeurActif() const;
  virtual void ModeExclusifModifie(bool aValeur, TypeGenreProcess aGenreProc, int32_t aIdentConnexion);
  virtual void ModeExclusifModifieSuite(bool, TypeGenreProcess, int32_t) {}
  virtual bool ChangerVerrouClient(bool aValeur);
  virtual bool ChangerVerrouServeur(bool aValeur);
  virtual void VerrouModifie(bool aValeur, TypeGenreProcess aGenreProc, int32_t aIdentConnexion);
  virtual void VerrouModifieSuite(bool, TypeGenreProcess, int32_t) {}
  virtual bool ChangerTraitementLongClient(bool aValeur);
  virtual bool ChangerTraitementLongServeur(bool aValeur);
  virtual void TraitementLongModifie(bool aValeur, TypeGenreProcess aGenreProc, int32_t aIdentConnexion);
  virtual void TraitementLongModifieSuite(bool, TypeGenreProcess, int32_t) {}

  // The queue and channel context of a socket in a direction (0 emission, 1 reception), with the machine text;
  // false when the socket is not known.
  virtual bool DonneesConnexion(QTcpSocket* aSocket, int aDirection, TBufferDynamique*& aBuffer,
                                TypeContexteCanal*& aContexte, QString& aMachine);
  virtual bool OrdreReseauAutorise(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos);
  virtual void ConnexionSocket(QTcpSocket* aSocket);
  virtual void DeconnexionSocket(QTcpSocket* aSocket);
  // Sending found the socket closed.
  virtual void SocketFermee(QTcpSocket* aSocket);
  virtual void TraiterErreurLecture(QTcpSocket* aSocket, const Exception& aErreur);
  // Ends the connection without telling the peer.
  virtual void FermerConnexion(QTcpSocket* aSocket);
  virtual void TimerMaintienEchu();
  virtual TypeGenreEchange GenreEchangeServeur() const { return TypeGenreEchange::GE_Unique; }
  // The exchange information for a connection number (the component's own when 0).
  virtual TypeInfosEchange InfosConnexion(int32_t aIdentConnexion) const;
  // Addressed to all connections but one, to one, to all logged-in ones but one.
  virtual TypeInfosEchange InfosTousConnectesSauf(int32_t aIdentConnexion) const
  {
    return {aIdentConnexion, TypeGenreEchange::GE_TousConnectesSauf};
  }
  virtual TypeInfosEchange InfosUnique(int32_t aIdentConnexion) const
  {
    return {aIdentConnexion, TypeGenreEchange::GE_Unique};
  }
  virtual TypeInfosEchange InfosTousLoguesSauf(int32_t aIdentConnexion) const
  {
    return {aIdentConnexion, TypeGenreEchange::GE_TousLoguesSauf};
  }

  // Sends in blocks of at most 1,024 bytes while the socket takes them; the rest waits in the emission queue.
  void EnvoyerDonnees(ISocketOctets* aSocket, TBufferDynamique& aEmission, const uint8_t* aOctets, uint32_t aTaille);
  // The socket's write event: the emission queue goes out while the socket takes whole blocks.
  void EcrireDonnees(ISocketOctets* aSocket, TBufferDynamique& aEmission);
  // The socket's read event: every pending byte, then every complete frame.
  void LireDonnees(QTcpSocket* aSocket);
  // The socket's error event. Never raises.
  void ErreurSocket(QTcpSocket* aSocket, TErrorEvent aErreur, int32_t aCode);

  bool EnvoyerMessage(const TypeInfosEchange& aInfos, const QByteArray& aMessageStr);
  static constexpr int32_t TailleMessageStr = 424;

protected:
  bool ActiverCommunication() override;
  bool DesactiverCommunication(uint8_t aMode) override;
  bool ReceptionDeconnexion(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos,
                            uint32_t aOrdreId, const uint8_t* aParametre, uint32_t aTaille) override;
  // Restarts the keep-alive timer when asked for.
  void RelancerMaintien();
  // Receives the socket layer's notifications; the connections go with it.
  QObject FContexteQt;

private:
  bool ReceptionOrdreReseau(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos,
                            uint32_t aOrdreId, const uint8_t* aParametre, uint32_t aTaille);
  bool ReceptionReponseOrdreReseau(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos,
                                   uint32_t aOrdreId, const uint8_t* aParametre, uint32_t aTaille);

  std::unique_ptr<QTimer> FTimerMaintien;
};

} // namespace kol

#pragma once
// Server discovery over UDP: one frame per datagram, same frame format as TCP. The client broadcasts a presence
// request every 5 s, keeps the table of the servers that answered, asks each new one for its host record, forgets a
// server after 20 s of silence, and says so whenever the table changes.
#include "net/transport/BufferDynamique.h"
#include "net/transport/CommunicationIp.h"
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <memory>

class QTimer;
class QUdpSocket;

namespace kol {

constexpr uint32_t CM_DEMANDER_PRESENCE = 1;
constexpr uint32_t CM_SIGNALER_PRESENCE = 2;
constexpr int32_t TailleDemandePresence = 12;
constexpr int32_t TailleMaxDatagramme = 20482;
// Beyond this many senders, new ones are not listed: the table cannot be flooded.
constexpr uint32_t NombreMaxServeurs = 256;

// Where presence requests are broadcast: a setting, 255.255.255.255 unless set (tests keep to 127.255.255.255).
QString AdresseDiffusionUdp();
void DefinirAdresseDiffusionUdp(const QString& aAdresse);

// The peer of a datagram as a 16-byte socket address, and back.
TypeAdresseDistant AdresseDistantIPv4(const QHostAddress& aAdresse, uint16_t aPort);
QHostAddress AdresseDeSockAddr(const TypeAdresseDistant& aAdresse, uint16_t& aPort);

struct TypeServeurIP {
  TypeAdresseDistant Adresse{};
  int32_t IdentConnexion = 0;
  uint16_t PortTCPEcoute = 0;
  TypeChaineCourte30Ansi Host;
  TypeChaineCourte50Ansi Fichier;
  TypeChaineCourte40Ansi IdentifiantBase;
  std::shared_ptr<TBufferDynamique> BuffersCommunication[2]; // emission, reception
  uint32_t ClientsConsult = 0;
  uint32_t ClientsModifs = 0;
  TypeNetVersion VersionBase;
  std::shared_ptr<QTimer> TimerInactivite;
  bool Visible = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeServeurIP,
    (IdentConnexion)(PortTCPEcoute)(Host)(Fichier)(IdentifiantBase)(ClientsConsult)(ClientsModifs)(Visible))

class TXiServeurPresent : public TXiC<TypeServeurIP> {
public:
  TXiServeurPresent();
  TIndexComparaison<TypeServeurIP>* FIndexAdresse;
  TIndexComparaison<TypeServeurIP>* FIndexIdent;
  // Servers with a host record first, then by file name.
  TIndexComparaison<TypeServeurIP>* FIndexAffichage;

  // Article numbers, 0 when absent.
  uint32_t ChercherAdresse(const TypeAdresseDistant& aAdresse);
  uint32_t ChercherIdent(int32_t aIdentConnexion);
};

class TCommunicationUdp : public TCommunicationIp {
  KOL_CLASSE(TCommunicationUdp, TCommunicationIp)
public:
  TCommunicationUdp();
  ~TCommunicationUdp() override;

  int32_t NumeroServeurSuivant = 1;
  TypeContexteCanal Contextes[2]; // stay plain
  int32_t DerniereErreurUdp = 0;
  // Broadcast target of GE_Diffusion; from the setting when made.
  QString AdresseDiffusion;

  QUdpSocket* Socket() const { return FSocket.get(); }
  // The port the socket is bound to (0 when inactive).
  uint16_t PortLie() const;

  void DemanderPresence();
  int32_t DerniereErreur(bool aRafraichir = false);
  void ReinitialiserErreur() { DerniereErreurUdp = 0; }
  // Raises the network exception of the code; "would block" is ignored.
  void ErreurSocketUdp(int32_t aCode, const QString& aTexte);
  TypeInfosEchange InfosConnexion(int32_t aIdentConnexion) const
  {
    return {aIdentConnexion, TypeGenreEchange::GE_Unique};
  }

  // Whether datagrams are taken at all (the client always takes them).
  virtual bool AccepteReceptions() const { return true; }
  // The queue and context for a sender in a direction (0 emission, 1 reception); false: nothing from it is read.
  virtual bool DonneesConnexion(const TypeAdresseDistant& aAdresse, int aDirection,
                                std::shared_ptr<TBufferDynamique>& aBuffer, TypeContexteCanal*& aContexte);
  // The socket's data event.
  void DonneesRecues();
  // One datagram to a socket address, enciphered as the emission context says.
  void EnvoyerDatagramme(const TypeAdresseDistant& aAdresse, const uint8_t* aTrame, uint32_t aTaille);

protected:
  bool ActiverCommunication() override;
  bool DesactiverCommunication(uint8_t aMode) override;
  QObject FContexteQt;

private:
  bool ReceptionOrdreReseau(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t);
  bool ReceptionReponseOrdreReseau(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                   uint32_t);

  std::unique_ptr<QUdpSocket> FSocket;
  QList<QHostAddress> FAdressesLocales;
};

class TCommunicationUdpClient : public TCommunicationUdp {
  KOL_CLASSE(TCommunicationUdpClient, TCommunicationUdp)
public:
  TCommunicationUdpClient();
  ~TCommunicationUdpClient() override;

  TSurNotification SurChangementServeurs;
  // 5,000 ms between presence requests and 20,000 ms of silence before a server is forgotten; tests shorten them.
  int32_t DelaiPresence = 5000;
  int32_t DelaiInactivite = 20000;

  QString PortServeurEffectif() const override { return PortServeur; }
  TXiServeurPresent& Serveurs() { return *FServeurs; }
  QTimer* TimerPresence() const { return FTimerPresence.get(); }

  void ViderServeurs();
  void ReinitialiserServeurs();
  void RetirerServeur(uint32_t aNumero, bool aNotifier);
  void ServeurExpire(int32_t aIdentConnexion);

  void EnvoyerTrame(const TypeInfosEchange& aInfos, const uint8_t* aTrame, uint32_t aTaille) override;
  bool DonneesConnexion(const TypeAdresseDistant& aAdresse, int aDirection, std::shared_ptr<TBufferDynamique>& aBuffer,
                        TypeContexteCanal*& aContexte) override;

protected:
  bool ActiverCommunication() override;
  bool DesactiverCommunication(uint8_t aMode) override;
  bool ReceptionHostServeur(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos,
                            uint32_t aOrdreId, const uint8_t* aParametre, uint32_t aTaille) override;
  bool ReceptionDeconnexion(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos,
                            uint32_t aOrdreId, const uint8_t* aParametre, uint32_t aTaille) override;
  bool ReceptionDemandeHost(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos,
                            uint32_t aOrdreId, const uint8_t* aParametre, uint32_t aTaille) override;

private:
  bool ReceptionPresence(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t);
  // A new entry for a sender; 0 when refused or the table is full.
  uint32_t AjouterServeur(const TypeAdresseDistant& aAdresse, bool aAvecFiles);
  void CreerFiles(TypeServeurIP& aServeur);
  void Notifier();

  std::unique_ptr<TXiServeurPresent> FServeurs;
  std::unique_ptr<QTimer> FTimerPresence;
};

} // namespace kol

#pragma once
// The client's TCP component: connects to the server (or, in the second mode, listens and accepts the server's one
// connection), keeps the two channel contexts, registers the client-side orders, sends the requests of the login
// exchange, waits for the answers of two kinds of request, and opens the connection's debug trace.
#include "net/transport/CommunicationTcp.h"
#include <array>

class QTcpServer;

namespace kol {

class TTraceSimple;
struct TypeLoginCrypte;
struct TypeMotDePasseCrypte;

constexpr uint32_t CM_ENVOYER_IDENT_CONNEXION = 0x110002;
constexpr uint32_t CM_DEBUT_REQUETE = 0x70010;
constexpr uint32_t CM_FIN_REQUETE = 0x70011;
constexpr uint32_t CM_REPONDRE_ORDRE_UTIL = 0x90004;
constexpr uint32_t CM_REPONDRE_TRAITEMENT_LONG = 0x0C0002;
constexpr uint32_t CM_TRAITEMENT_LONG_MODIFIE = 0x0C0003;

using TypeMasqueCryptage = std::array<uint8_t, 16>;
using TypeChallenge = std::array<uint8_t, 16>;

class TCommunicationTcpClient : public TCommunicationTcp {
  KOL_CLASSE(TCommunicationTcpClient, TCommunicationTcp)
public:
  using TSurIdentification = TMethode<void(int32_t aValeur1, int32_t aValeur2)>;
  using TSurReponseOrdreUtil = TMethode<void(int32_t aIdentConnexion, uint8_t aOctet, int32_t aValeur)>;
  using TSurRequete = TMethode<void(TObject* Sender, int32_t aIdentConnexion)>;
  using TSurFinRequeteEnCours = TMethode<void(bool aRequeteEnCours, bool aFinRequeteEnCours)>;

  TCommunicationTcpClient();
  ~TCommunicationTcpClient() override;

  // 0: connects to the server; 1: listens on PortLocal and accepts the server's connection; other: no socket.
  uint8_t ModeSocket = 0;
  bool Connecte = false;
  TBufferDynamique BufferEmission{512};
  TBufferDynamique BufferReception{512};
  int32_t IdentConnexion = 0;
  TypeContexteCanal ContextesCanal[2]; // emission, reception
  bool RequeteEnCours = false;
  bool FinRequeteEnCours = false;
  bool ModeExclusifServeur = false;
  bool VerrouServeur = false;
  bool TraitementLongServeur = false;
  TypeMasqueCryptage Masque{};
  TypeChallenge Challenge{};
  bool Disponible = true;
  bool ResultatAttente = false;
  int32_t ValeurOrdreUtil = 0;
  uint8_t OctetOrdreUtil = 0;
  uint8_t ReponseTraitementLong = 0;
  TSurIdentification SurIdentification;
  TSurReponseOrdreUtil SurReponseOrdreUtil;
  TSurRequete SurDebutRequete;
  TSurRequete SurFinRequete;
  TSurNotification SurRequeteEnCours;
  TSurFinRequeteEnCours SurFinRequeteEnCours;

  QString PortServeurEffectif() const override { return PortServeur; }
  // The socket written to: the client socket (mode 0), the accepted one (mode 1), else none.
  QTcpSocket* SocketClient() const;
  QTcpServer* SocketEcoute() const { return FSocketEcoute.get(); }
  TTraceSimple* TraceDebug() const { return FTraceDebug.get(); }

  void EnvoyerTrame(const TypeInfosEchange& aInfos, const uint8_t* aTrame, uint32_t aTaille) override;
  void InfosServeur(TypeInfosEchange& aInfos) override { aInfos = InfosConnexion(0); }
  TypeInfosEchange InfosConnexion(int32_t aIdentConnexion) const override;
  // The client only ever speaks to its server.
  TypeInfosEchange InfosTousConnectesSauf(int32_t aIdentConnexion) const override
  {
    return InfosConnexion(aIdentConnexion);
  }
  TypeInfosEchange InfosUnique(int32_t aIdentConnexion) const override { return InfosConnexion(aIdentConnexion); }
  TypeInfosEchange InfosTousLoguesSauf(int32_t aIdentConnexion) const override
  {
    return InfosConnexion(aIdentConnexion);
  }
  bool OrdreReseauAutorise(const TypeAdresseDistant&, const TypeInfosEchange&) override { return true; }

  // Sends and pumps the application's events until the answer, a failure or the time limit (ms, 0: none).
  bool EnvoyerEtAttendre(const TypeInfosEchange& aInfos, uint32_t aOrdreId, uint8_t aVersion, uint32_t aDelai,
                         uint32_t aTaille, const void* aParametre);
  // Ends the pending wait (answers handled elsewhere end it too).
  void TerminerAttente(bool aResultat);

  void DemanderLogin(uint32_t aProfilServeur, uint8_t aStatut, int32_t aIdentConnexion = 0);
  void DemanderDeconnexion(int32_t aIdentConnexion = 0);
  // A fresh mask, sent enciphered under the key made from the two logins.
  void DemanderIdentification(uint8_t aOctet, const TypeLoginCrypte& aLogin, const TypeLoginCrypte& aLoginEtendu,
                              int32_t aIdentConnexion = 0);
  // The secret hidden in the mask, then a fresh challenge, enciphered under the key made from logins and passwords.
  void DemanderAuthentification(const std::array<uint8_t, 16>& aSecret, const TypeLoginCrypte& aLogin,
                                const TypeMotDePasseCrypte& aMotDePasse, const TypeLoginCrypte& aLoginEtendu,
                                const TypeMotDePasseCrypte& aMotDePasseEtendu, int32_t aIdentConnexion = 0);
  void DemanderModeExclusif(uint8_t aOctet, int32_t aIdentConnexion = 0);
  bool LibererModeExclusif(uint8_t aOctet1, uint8_t aOctet2, bool aAttendre, int32_t aIdentConnexion = 0);
  // Always waits; the answer's byte.
  uint8_t SignalerTraitementLong(bool aDebut, const QString& aLibelle, int32_t aIdentConnexion = 0);

  // The mask's 16 positions among 32 (with random high bits), drawn without repetition.
  void GenererMasque();
  // Random bytes with the 16 given ones at the mask's positions.
  std::array<uint8_t, 32> CacherDansMasque(const std::array<uint8_t, 16>& aOctets) const;

  void DebutRequete();
  void FinRequete();

  bool ChangerModeExclusifServeur(bool aValeur) override;
  bool ModeExclusifServeurActif() const override { return ModeExclusifServeur; }
  bool ChangerVerrouServeur(bool aValeur) override;
  bool ChangerTraitementLongServeur(bool aValeur) override;

  bool DonneesConnexion(QTcpSocket* aSocket, int aDirection, TBufferDynamique*& aBuffer, TypeContexteCanal*& aContexte,
                        QString& aMachine) override;
  void ConnexionSocket(QTcpSocket* aSocket) override;
  void DeconnexionSocket(QTcpSocket* aSocket) override;
  void SocketFermee(QTcpSocket* aSocket) override;
  void FermerConnexion(QTcpSocket* aSocket) override;
  void SignalerMauvaisFormat(const TypeAdresseDistant& aAdresseDistant, const QString& aMachine,
                             const QString& aRaison) override;

protected:
  bool ActiverCommunication() override;
  bool DesactiverCommunication(uint8_t aMode) override;
  bool ReceptionHostServeur(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos,
                            uint32_t aOrdreId, const uint8_t* aParametre, uint32_t aTaille) override;
  bool ReceptionDemandeHost(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos,
                            uint32_t aOrdreId, const uint8_t* aParametre, uint32_t aTaille) override;

private:
  void CreerSocket();
  void LibererSocket();
  void BrancherSocket(QTcpSocket* aSocket);
  void OuvrirTraceDebug(int32_t aNumero);

  bool ReceptionIdentConnexion(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t);
  bool ReceptionDebutRequete(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t);
  bool ReceptionFinRequete(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t);
  bool ReceptionOrdreUtil(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t);
  bool ReceptionReponseTraitementLong(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                      uint32_t);
  bool ReceptionTraitementLongModifie(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                      uint32_t);

  std::unique_ptr<QTcpSocket> FSocket;
  std::unique_ptr<QTcpServer> FSocketEcoute;
  QTcpSocket* FSocketAccepte = nullptr; // owned by the listening socket
  std::unique_ptr<TTraceSimple> FTraceDebug;
  bool FDesactivationEnCours = false;
};

} // namespace kol

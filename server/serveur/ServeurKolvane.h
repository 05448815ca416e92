#pragma once
// The stand-in Kolvane server: answers discovery over UDP, accepts clients over TCP on the loopback (or the address
// given), numbers their connections, exchanges host records, runs the login exchange (identification,
// authentication with the switch to enciphered frames, login, logout, re-identification), processes the network
// orders the clients send against its own proxy list, relays modification commands and messages between clients,
// and keeps the exclusive mode and the long-processing announcements. A test script makes it misbehave on command.
#include "core/serial/Interlocuteur.h"
#include "core/values/Version.h"
#include "net/transport/CommunicationTcp.h"
#include "server/serveur/BaseUtilisateursServeur.h"
#include "server/serveur/BasesServeur.h"
#include "server/serveur/ScriptServeur.h"
#include "server/serveur/ServeurUdp.h"
#include "server/serveur/TransfertFluxServeur.h"
#include "server/serveur/UtilisateursServeur.h"
#include <QByteArray>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QTcpServer;

namespace kol::serveur {

KOL_RS_DECLARER(ServeurKolvane_RS_EcouteImpossible_SD);
KOL_RS_DECLARER(ServeurKolvane_RS_MauvaisFormat_DS);
KOL_RS_DECLARER(ServeurKolvane_RS_DeconnexionClient_DD);

// Orders of the login exchange, exclusive mode and requests that the server sends.
constexpr uint32_t CM_RECONNEXION = 0x0A0002;
constexpr uint32_t CM_REPONDRE_LOGIN = 0x40003;
constexpr uint32_t CM_REPONDRE_IDENTIFICATION = 0x40102;
constexpr uint32_t CM_REPONDRE_AUTHENTIFICATION = 0x40104;
constexpr uint32_t CM_REPONDRE_DEM_MODE_EXCLUSIF = 0x60002;
constexpr uint32_t CM_REPONDRE_LIB_MODE_EXCLUSIF = 0x60004;
constexpr uint32_t CM_MODE_EXCLUSIF_MODIFIE = 0x60005;
constexpr uint32_t CM_VERROU_MODE_EXCLUSIF_MODIFIE = 0x60011;

// Sizes of the login exchange.
constexpr int32_t TailleEnteteIdentification = 82;
constexpr int32_t TailleEnteteAuthentification = 172;
constexpr int32_t TailleCleCanal = 122; // a TypeChaineCourte60

struct TOptionsServeur {
  QString Adresse = QStringLiteral("127.0.0.1");
  uint16_t Port = 0; // 0: any free port, the same for TCP and UDP
  // Announced in host records: the base's version (clients refuse another version) and its names.
  TypeVersion Version;
  QString NomFichier = QStringLiteral("Kolvane");
  QString IdentifiantBase;
  uint32_t IdentProfilServeur = 0;
  // Days a blacklisted address waits, sent with that disconnection cause.
  double DureeSuspension = 1;
};

// One client connection.
struct TConnexionServeur {
  int32_t Ident = 0;
  QTcpSocket* Socket = nullptr;
  TBufferDynamique Emission{512};
  TBufferDynamique Reception{512};
  TypeContexteCanal Contextes[2]; // emission, reception
  bool HostRecu = false;
  TypeEnvoiHostClient HostClient;
  // Login exchange: the user the identification named, the mask and the secret, then the outcome.
  const TUtilisateurServeur* UtilisateurEnCours = nullptr;
  std::array<uint8_t, 16> Masque{};
  std::array<uint8_t, 16> Secret{};
  uint8_t ModeDeLogin = 0;
  bool Authentifie = false;
  bool Logue = false;
  const TUtilisateurServeur* Utilisateur = nullptr;
  TypeStatutConnection Statut = TypeStatutConnection::NonAutorise;
  bool Fermee = false;
};

class TInterlocuteurServeurKolvane;

class TServeurKolvane : public TCommunicationTcp {
  KOL_CLASSE(TServeurKolvane, TCommunicationTcp)
public:
  TServeurKolvane(const TOptionsServeur& aOptions, TUtilisateursServeur aUtilisateurs);
  ~TServeurKolvane() override;

  // Listens (TCP and UDP on the same port). Raises Exception when that is impossible.
  void Demarrer();
  // Tells every client and every discovering peer that the server stops (CM_DECONNEXION), then closes.
  void Arreter(TypeModeDeconnexionApplicatif aCause = TypeModeDeconnexionApplicatif::MDA_ArretFonctionServeur);
  uint16_t Port() const;

  TScriptServeur Script;
  // Reports of malformed input and other events, one line each.
  std::function<void(const QString&)> Journal;
  // The bases it serves are those of the process's list of net bases. Called once the stream of a base is made for a
  // client and before it goes: what is pushed to that client here reaches it during its download.
  std::function<void(int32_t aIdent, int32_t aNumeroBase)> PendantTelechargementBase;
  // The connections that said they unloaded their base, in the order they said it.
  const std::vector<int32_t>& DechargementsSignales() const { return FDechargementsSignales; }
  TUtilisateursServeur& Utilisateurs() { return FUtilisateurs; }
  // Made from the users at the first fetch or login (none before), then completed with the users added since: what a
  // client fetching the users base receives, and what its logins are authorised by.
  const TBaseUtilisateursServeur* BaseUtilisateurs() const { return FBaseUtilisateurs.get(); }
  TBaseUtilisateursServeur& BaseUtilisateursAJour();
  // The server's own services, offered to clients through the proxies' service.
  TListeProxiesServicesInvocables& Proxies();
  IInterlocuteur* Interlocuteur() const;
  TServeurUdp& Udp() { return *FUdp; }
  // The stream manager, registered in the extension registry while the server lives.
  TGestionnaireTransfertFluxServeur& Transferts() { return *FTransferts; }
  // The bases it hands out as streams: published, previous years, archives.
  TBasesServeur& Bases() { return FBases; }

  std::vector<int32_t> Connexions() const;
  // The connection whose order is being processed; nil outside the processing of an order.
  const TConnexionServeur* ConnexionCourante() const { return FCourante; }
  // Whether the connection whose order is being processed may administer the users base: logged in, in the
  // administrative mode, with full modification granted by an administrators' group.
  bool ConnexionCouranteAdministre();
  const TConnexionServeur* Connexion(int32_t aIdent) const;
  int32_t DetenteurModeExclusif() const { return FDetenteurExclusif; }

  // Asks a client to run the login exchange again.
  void DemanderReconnexion(int32_t aIdent);
  // Request brackets announced to a client.
  void DebuterRequete(int32_t aIdent);
  void TerminerRequete(int32_t aIdent);
  // Sends the cause (with the suspension's duration for a blacklisted address), then closes the connection.
  void Deconnecter(int32_t aIdent, TypeModeDeconnexionApplicatif aCause);
  // An order serialised on the server's context to one connection (GE_Unique), all logged-in ones (GE_TousLogues),
  // all connected ones (GE_TousConnectes) or all logged-in ones but one (GE_TousLoguesSauf).
  bool PousserOrdre(TOrdreReseau* aOrdre, const TypeInfosEchange& aInfos, uint32_t aInterlocuteur = 0);
  bool PousserOrdreSerialise(const TypeEnvoiOrdreReseau& aEnvoi);

  QString PortServeurEffectif() const override { return QString::number(Port()); }
  void EnvoyerTrame(const TypeInfosEchange& aInfos, const uint8_t* aTrame, uint32_t aTaille) override;
  void InfosServeur(TypeInfosEchange& aInfos) override { aInfos = {0, TypeGenreEchange::GE_TousConnectes}; }
  bool DonneesConnexion(QTcpSocket* aSocket, int aDirection, TBufferDynamique*& aBuffer, TypeContexteCanal*& aContexte,
                        QString& aMachine) override;
  bool OrdreReseauAutorise(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos) override;
  void SignalerMauvaisFormat(const TypeAdresseDistant& aAdresseDistant, const QString& aMachine,
                             const QString& aRaison) override;
  void FermerConnexion(QTcpSocket* aSocket) override;
  void SocketFermee(QTcpSocket* aSocket) override;
  void AvantTraitementOrdre(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos,
                            uint32_t aOrdreId) override;

  // The host record this server announces.
  TypeEnvoiHostServeur HostServeur() const;

protected:
  bool ActiverCommunication() override;
  bool DesactiverCommunication(uint8_t aMode) override;
  bool ReceptionHostServeur(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                            uint32_t) override;
  bool ReceptionDemandeHost(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                            uint32_t) override;
  bool ReceptionDeconnexion(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                            uint32_t) override;

private:
  friend class TServeurUdp;
  TConnexionServeur* Trouver(int32_t aIdent) const;
  TConnexionServeur* TrouverSocket(QTcpSocket* aSocket) const;
  void NouvelleConnexion(QTcpSocket* aSocket);
  void Lire(QTcpSocket* aSocket);
  void Ecrire(TConnexionServeur& aConnexion);
  void Fermer(TConnexionServeur& aConnexion);
  void Retirer(int32_t aIdent);
  // Sends to one connection; the script may alter or hold the frame.
  void EnvoyerA(TConnexionServeur& aConnexion, const QByteArray& aTramePlaine);
  void EmettreA(int32_t aIdent, const QByteArray& aTrame);
  // An order to one connection; the script may add a byte to its parameter.
  void Repondre(TConnexionServeur& aConnexion, uint32_t aCode, QByteArray aParametre);
  void Rapporter(const QString& aTexte);

  bool ReceptionIdentification(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t);
  bool ReceptionAuthentification(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                 uint32_t);
  bool ReceptionLogin(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t);
  bool ReceptionLogout(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t);
  bool ReceptionDemandeModeExclusif(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                    uint32_t);
  bool ReceptionLiberationModeExclusif(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                       uint32_t);
  bool ReceptionTraitementLong(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t);
  bool ReceptionMessage(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t);
  void OrdreReseauRecu(TObject* aSender, const TypeAdresseDistant& aAdresseDistant, uint32_t aTaille,
                       const uint8_t* aOrdre, uint32_t aInterlocuteur, uint32_t aAutorisationsSpeciales,
                       const QString& aNomClasse, const TypeInfosEchange& aInfos);

  // The ident the users base gives the account the client connects under.
  uint32_t IdentDansBaseUtilisateurs(const TUtilisateurServeur& aCompte);
  // The end of a user's session: exclusive mode and long processing it held are released.
  void QuitterSession(TConnexionServeur& aConnexion, TypeActionExclusive aAction);
  void LibererModeExclusif(TConnexionServeur& aConnexion, bool aValidation, TypeActionExclusive aAction);
  void AnnoncerModeExclusif(int32_t aDetenteur, bool aMode, bool aValidation, TypeActionExclusive aAction);
  void AnnoncerTraitementLong(int32_t aDetenteur, bool aDebut, const QByteArray& aLibelle);

  TOptionsServeur FOptions;
  TUtilisateursServeur FUtilisateurs;
  std::unique_ptr<TBaseUtilisateursServeur> FBaseUtilisateurs;
  std::unique_ptr<QTcpServer> FEcoute;
  std::unique_ptr<TServeurUdp> FUdp;
  std::map<int32_t, std::unique_ptr<TConnexionServeur>> FConnexions;
  int32_t FNumeroSuivant = 1;
  // The connection whose frames are being read: its orders are its own, whatever their exchange information says.
  TConnexionServeur* FCourante = nullptr;
  int32_t FDetenteurExclusif = 0;
  int32_t FDetenteurTraitementLong = 0;
  TInterlocuteurServeurKolvane* FInterlocuteur = nullptr;
  IPtr<IInterlocuteur> FRefInterlocuteur;
  IPtr<IInterface> FRefGestionProxies;
  IPtr<IInterface> FRefIdentifiantProxies;
  IPtr<IInterface> FRefServicesBaseUtilisateurs;
  TGestionnaireTransfertFluxServeur* FTransferts = nullptr;
  IPtr<IGestionnaireTransfertFlux> FRefTransferts;
  TBasesServeur FBases;
  std::vector<int32_t> FDechargementsSignales;
  // The connection a frame is being written to (the emission code names no socket when it fails).
  TConnexionServeur* FEmission = nullptr;
};

} // namespace kol::serveur

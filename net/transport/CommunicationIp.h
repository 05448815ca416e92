#pragma once
// The transport-independent base of the network components: the registry of accepted orders, the wire frame
// (CommunicationIpTrames.h) and the dispatch of received orders. TCP and UDP derive from it.
#include "core/object/Evenements.h"
#include "core/object/Objet.h"
#include "core/object/Format.h"
#include "core/serial/OrdreReseau.h"
#include "core/xi/XiTypee.h"
#include "net/format/ChaineCourte.h"
#include "net/transport/CommunicationIpTrames.h"
#include "net/transport/Type_CommIp.h"
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace kol {

class TBufferDynamique;
class TTraceSimple;

constexpr uint32_t CM_DEMANDER_HOST = 3;
constexpr uint32_t CM_ENVOYER_HOST = 6;
constexpr uint32_t CM_DECONNEXION = 0x0A0001;
constexpr uint32_t CM_ENVOYER_OrdreReseau = 0x70003;
constexpr uint32_t CM_REPONDRE_OrdreReseau = 0x70004;

// The peer's IPv4 socket address as the socket layer gives it (family, port, address, zeros).
using TypeAdresseDistant = std::array<uint8_t, 16>;

using TypeTraitementOrdre =
    TMethode<bool(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfosEchange, uint32_t aOrdreId,
                  const uint8_t* aParametre, uint32_t aTaille)>;

struct TypeOrdreReseau {
  uint32_t OrdreID = 0;
  QString Nom;
  uint32_t TailleMin = 0;
  uint32_t TailleMax = 0;
  TypeTraitementOrdre TraitementOrdre; // not described: a method pointer has no field form
  friend bool operator==(const TypeOrdreReseau&, const TypeOrdreReseau&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeOrdreReseau, (OrdreID)(Nom)(TailleMin)(TailleMax))

class TXiOrdreReseau : public TXiC<TypeOrdreReseau> {
public:
  TXiOrdreReseau();
  TIndexComparaison<TypeOrdreReseau>* FIndexOrdre;
};

struct TypeEnvoiHostClient {
  static constexpr int32_t TailleOctets = 305;
  TypeGenreProcess Genre = TypeGenreProcess::GP_Inconnu;
  TypeChaineCourte31Ansi Host;
  TypeNetVersion Version;

  QByteArray EnOctets() const;
  // Raises EReadError when fewer than 305 bytes are given.
  static TypeEnvoiHostClient DepuisOctets(QByteArrayView octets);
};

struct TypeEnvoiHostServeur {
  static constexpr int32_t TailleOctets = 402;
  TypeChaineCourte50Ansi NomFichier;
  TypeChaineCourte31Ansi Host;
  uint16_t PortTCP = 0;
  TypeNetVersion VersionBase;
  uint32_t IdentProfilServeur = 0;
  TypeChaineCourte40Ansi IdentifiantBase;

  QByteArray EnOctets() const;
  static TypeEnvoiHostServeur DepuisOctets(QByteArrayView octets);
};

// A host record of any server generation as the 402-byte form; sizes other than 108, 109, 360, 361 and 402 give the
// zero-filled record.
QByteArray ConvertirHostServeur(const uint8_t* aHost, uint32_t aTaille);

// The parameter of CM_DECONNEXION (16 bytes).
constexpr int32_t TailleParametreDeconnexion = 16;
QByteArray ParametreDeconnexion(TypeModeDeconnexionApplicatif aCause, double aDateHeure);

// The parameter of CM_ENVOYER_OrdreReseau: a serialised order (request mode) and where it goes.
struct TypeEnvoiOrdreReseau {
  static constexpr int32_t TailleEntete = 277;
  uint8_t Version = 1;
  TypeInfosEchange Infos;
  QString NomClasse; // at most 128 characters travel
  uint32_t AutorisationsSpeciales = 0;
  uint32_t Interlocuteur = 0;
  QByteArray Ordre;

  QByteArray EnOctets() const;
  // The 277 bytes before the order in EnOctets.
  QByteArray Entete() const;
  // False when the bytes are shorter than the header or than the order they announce, when the class name is
  // malformed, or when the record version is neither 0 nor 1. ASansCopie: Ordre refers to aOctets, which must
  // outlive it.
  static bool Lire(const uint8_t* aOctets, uint32_t aTaille, TypeEnvoiOrdreReseau& aEnvoi, bool ASansCopie = false);
};

// The parameter of CM_REPONDRE_OrdreReseau: the answering order serialised in answer mode.
struct TypeReponseOrdreReseau {
  static constexpr int32_t TailleEntete = 262;
  QString NomClasse;
  QByteArray Ordre;

  QByteArray EnOctets() const;
  // The 262 bytes before the order in EnOctets.
  QByteArray Entete() const;
  static bool Lire(const uint8_t* aOctets, uint32_t aTaille, TypeReponseOrdreReseau& aReponse, bool ASansCopie = false);
};

// A port text is a number or a service name of the protocol ("tcp", "udp"); -1 when it is neither.
int32_t ResoudrePort(const QString& aPort, const char* aProtocole);

// The network-order class a name read from a peer designates, or none when it names no registered class deriving
// from TOrdreReseau. Orders are made from this class only, so the object's meta-information name is the one sent.
TClasse ClasseOrdreReseau(const QString& aNomClasse);

class TCommunicationIp : public TObject {
  KOL_CLASSE(TCommunicationIp, TObject)
public:
  using TSurMauvaisFormat = TMethode<void(const TypeAdresseDistant&, const QString& aMachine, const QString& aRaison)>;
  using TSurRequete = TMethode<bool(TObject* Sender)>;
  using TSurNotification = TMethode<void(TObject* Sender)>;
  using TSurRequeteConnexion = TMethode<bool(TObject* Sender, const TypeAdresseDistant&)>;
  using TSurDeconnexion = TMethode<void(int32_t aIdentConnexion, int32_t aIdentConnexionServeur)>;
  using TRemplirHostClient = TMethode<void(TObject* Sender, int32_t aIdentConnexion, TypeEnvoiHostClient& aHost)>;
  using TSurReceptionHostServeur =
      TMethode<bool(TObject* Sender, int32_t aIdentConnexion, const TypeEnvoiHostServeur& aHost)>;
  // A serialised order to process (request mode), with where it goes and what it may do.
  using TSurOrdreReseau =
      TMethode<void(TObject* Sender, const TypeAdresseDistant& aAdresseDistant, uint32_t aTaille, const uint8_t* aOrdre,
                    uint32_t aInterlocuteur, uint32_t aAutorisationsSpeciales, const QString& aNomClasse,
                    const TypeInfosEchange& aInfos)>;
  // The answer of an order sent earlier (answer mode).
  using TSurReponseOrdreReseau = TMethode<void(const TypeInfosEchange& aInfos, const QString& aNomClasse,
                                               uint32_t aTaille, const uint8_t* aOrdre)>;

  TCommunicationIp();
  ~TCommunicationIp() override;

  bool Actif = false;
  QString AdresseLocale;
  QString AdresseServeur;
  QString PortLocal = QStringLiteral("0");
  QString PortServeur = QStringLiteral("0");
  TypeGenreProcess GenreApplication = TypeGenreProcess::GP_Client;
  TChaineCourteAnsi<10> NomApplication;
  TypeDefinitionProtocole Protocole = TypeDefinitionProtocole::UDP;

  TSurMauvaisFormat SurMauvaisFormatEchangeDonnees;
  TSurRequete SurRequeteActivation;
  TSurRequete SurRequeteDesactivation;
  TSurNotification SurActivation;
  TSurNotification SurDesactivation;
  TSurRequeteConnexion SurRequeteConnexion;
  TSurDeconnexion SurDeconnexion;
  TRemplirHostClient RemplirHostClient;
  TSurReceptionHostServeur SurReceptionHostServeur;
  TSurOrdreReseau SurOrdreReseau;
  TSurReponseOrdreReseau SurReponseOrdreReseau;

  // The trace the steps go to; none by default.
  TTraceSimple* Trace = nullptr;

  TXiOrdreReseau& Ordres() { return *FOrdres; }

  virtual QString PortServeurEffectif() const = 0;
  virtual void SignalerMauvaisFormat(const TypeAdresseDistant& aAdresseDistant, const QString& aMachine,
                                     const QString& aRaison);
  virtual void AvantTraitementOrdre(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos,
                                    uint32_t aOrdreId);
  virtual void EnvoyerTrame(const TypeInfosEchange& aInfos, const uint8_t* aTrame, uint32_t aTaille);
  virtual bool ReceptionHostServeur(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos,
                                    uint32_t aOrdreId, const uint8_t* aParametre, uint32_t aTaille);
  virtual bool ReceptionDeconnexion(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos,
                                    uint32_t aOrdreId, const uint8_t* aParametre, uint32_t aTaille);
  virtual bool ReceptionDemandeHost(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos,
                                    uint32_t aOrdreId, const uint8_t* aParametre, uint32_t aTaille);
  virtual bool ActiverCommunication();
  virtual bool DesactiverCommunication(uint8_t aMode);
  virtual void InfosServeur(TypeInfosEchange& aInfos);

  // Bounds above the frame limit are brought down to it (-1 means "up to the limit"). Raises on a second
  // registration of a code.
  void AjouterOrdre(uint32_t aOrdreId, const QString& aNom, const TypeTraitementOrdre& aTraitement, uint32_t aTailleMax,
                    uint32_t aTailleMin);
  bool ChercherOrdre(uint32_t aOrdreId, TypeOrdreReseau& aOrdre) const;
  // The registered name, else the code in hexadecimal.
  QString NomOrdre(uint32_t aOrdreId) const;

  // False when nothing could be built (parameter too large, compression failed).
  bool EnvoyerOrdre(const TypeInfosEchange& aInfos, uint32_t aOrdreId, uint8_t aVersion = 1,
                    const void* aParametre = nullptr, uint32_t aTaille = 0);
  bool EnvoyerEnregistrementOrdre(const TypeInfosEchange& aInfos, const QByteArray& aEnregistrement);

  // Send the records above; the orders are serialised by the caller.
  bool EnvoyerOrdreReseau(const TypeInfosEchange& aInfos, const TypeEnvoiOrdreReseau& aEnvoi);
  bool RepondreOrdreReseau(const TypeInfosEchange& aInfos, const TypeReponseOrdreReseau& aReponse);

  void DemanderHost(const TypeInfosEchange& aInfos);
  void EnvoyerHost(const TypeInfosEchange& aInfos, const TypeEnvoiHostClient& aHost);
  void EnvoyerHostClient(const TypeInfosEchange& aInfos);
  void EnvoyerDeconnexion(const TypeInfosEchange& aInfos, TypeModeDeconnexionApplicatif aCause, double aDateHeure = 0);

  // Takes one frame from the buffer. True when a frame was consumed; the code and parameter are those of its order,
  // or 0 and empty when it carried none (an envelope that does not open). An incomplete frame stays buffered; a
  // malformed one is reported and empties the buffer.
  bool LireTrame(TBufferDynamique& aBuffer, const TypeAdresseDistant& aAdresseDistant, const QString& aMachine,
                 const TypeContexteCanal& aContexte, uint32_t& aOrdreId, TypeInfosEchange& aInfos,
                 QByteArray& aParametre);
  // Dispatches every complete frame while active and while the handlers answer true.
  void TraiterTrames(TBufferDynamique& aBuffer, const TypeAdresseDistant& aAdresseDistant, const QString& aMachine,
                     const TypeContexteCanal& aContexte);
  // True: go on reading.
  bool TraiterOrdreReseau(const TypeAdresseDistant& aAdresseDistant, const QString& aMachine, uint32_t aTaille,
                          const uint8_t* aParametre, uint32_t aOrdreId, const TypeInfosEchange& aInfos);

  bool Activer(bool aForcer = false);
  bool Desactiver(uint8_t aMode = 0, bool aForcer = false);

  bool AccepterConnexion(const TypeAdresseDistant& aAdresseDistant);
  void SignalerDeconnexion(int32_t aIdentConnexion, int32_t aIdentConnexionServeur);
  bool SignalerHostServeur(int32_t aIdentConnexion, const TypeAdresseDistant& aAdresseDistant,
                           const TypeEnvoiHostServeur& aHost);

protected:
  // The handlers of CM_ENVOYER_OrdreReseau and CM_REPONDRE_OrdreReseau shared by the transports: the record is
  // read, its class name checked, then handed to SurOrdreReseau or SurReponseOrdreReseau. A record that cannot be
  // read, or whose version is not 0 or 1, is ignored; one naming a class outside the network orders is reported.
  bool DelivrerOrdreReseau(const TypeAdresseDistant& aAdresseDistant, const uint8_t* aParametre, uint32_t aTaille);
  bool DelivrerReponseOrdreReseau(const TypeAdresseDistant& aAdresseDistant, const TypeInfosEchange& aInfos,
                                  const uint8_t* aParametre, uint32_t aTaille);

  // Runs a notification of the socket layer or of a timer: no exception may cross the event loop, so an ordinary
  // one ends here, traced.
  void Proteger(const std::function<void()>& aNotification);

  QString TexteProtocoleCourant() const { return TexteProtocole(Protocole); }
  void Tracer(const QString& aFormat, std::initializer_list<TVarRec> aArgs);
  void Indenter(bool aIndenter);

private:
  // EnvoyerOrdre of a parameter made of a header and a body, put together in the record itself.
  bool EnvoyerOrdreEnDeuxParties(const TypeInfosEchange& aInfos, uint32_t aOrdreId, const QByteArray& aEntete,
                                 const QByteArray& aCorps);

  std::unique_ptr<TXiOrdreReseau> FOrdres;
};

} // namespace kol

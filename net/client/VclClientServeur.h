#pragma once
// The client-server object: joins the discovery (UDP) and connection (TCP) components, sends network orders to the
// server and waits for their answers on a nested event loop, executes the orders the server pushes and answers them,
// relays the components' events and shows the server's messages. The client link derives from it.
#include "net/files/Progression.h"
#include "net/platform/Type_LoginCrypte.h"
#include "net/remote/CommuniquantReseau.h"
#include "net/transport/CommunicationTcpClient.h"
#include "net/transport/CommunicationUdp.h"
#include <QByteArray>
#include <QElapsedTimer>
#include <deque>
#include <memory>

class QTimer;

namespace kol {

KOL_RS_DECLARER(VclClientServeur_RS_ReponseInattendue_SS);
KOL_RS_DECLARER(VclClientServeur_RS_MessageDuServeur);
KOL_RS_DECLARER(VclClientServeur_RS_Reentrance);
KOL_RS_DECLARER(VclClientServeur_RS_PerteConnexion);

struct IGestionUtilisateurConnecte;
struct TypeProfilServeur;

enum class TypeModeEnvoiOrdre : uint8_t { MEO_Synchrone = 0, MEO_Asynchrone = 1 };

struct TInfosOrdreEnAttente {
  TypeModeEnvoiOrdre FMode = TypeModeEnvoiOrdre::MEO_Synchrone;
  TOrdreReseau* FOrdre = nullptr; // not owned
  // The order's serialisation context, kept: an order sent without waiting may be gone when its answer comes.
  IPtr<IInterface> FContexte;
};

enum class TypeGenreMessage : uint8_t { GM_Libre = 0, GM_PerteCnxControleur = 1, GM_RetablissementCnxControleur = 2 };

// The parameter of CM_ENVOYER_MESSAGE.
struct TypeMessageStr {
  static constexpr int32_t TailleOctets = 424;
  TypeGenreMessage Genre = TypeGenreMessage::GM_Libre;
  int32_t Emetteur = 0;
  int32_t Destinataire = 0;
  TypeLoginCrypte UtilisateurEmet;
  TypeLoginCrypte UtilisateurDest;
  double Heure = 0;
  TypeChaineCourte255Ansi Msg;
  uint32_t PrmCard1 = 0;

  QByteArray EnOctets() const;
  // Raises EReadError on another size than 424 bytes.
  static TypeMessageStr DepuisOctets(const uint8_t* aOctets, uint32_t aTaille);
};

// The four process-wide lists through which the users-base code tells of its changes.
enum class TypeNotifierBaseUtilisateurs : uint8_t {
  Utilisateurs,
  GroupesUtilisateurs,
  ProfilsServeurs,
  AffectationsUtilisateurs
};
using TypeNotifierChangement = TMethode<void(uint8_t aCommande, uint32_t aIdent, TObject* aTable)>;
void AjouterNotifierChangement(TypeNotifierBaseUtilisateurs aListe, const TypeNotifierChangement& aNotifier);
void EnleverNotifierChangement(TypeNotifierBaseUtilisateurs aListe, const TypeNotifierChangement& aNotifier);
// Calls every handler of the list in order with (kind, aIdent, aTable).
void NotifierChangement(TypeNotifierBaseUtilisateurs aListe, TObject* aTable, uint8_t aCommande, uint32_t aIdent);

class TVhClientServeur : public TObjetInterfacable, public virtual ICommuniquantReseau {
  KOL_CLASSE(TVhClientServeur, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ICommuniquantReseau)
public:
  using TSurReceptionMessage = TMethode<bool(TObject* Sender, const TypeMessageStr& aMessage)>;
  using TOnModificationBaseUtilisateurs = TMethode<void(uint8_t aCommande, uint32_t aIdent)>;
  // May the order be processed.
  using TSurTraitementOrdreReseauAutorise = TMethode<bool(int32_t aIdentConnexion, const QString& aNomOrdre,
                                                          uint32_t aAutorisationsSpeciales, uint32_t aInterlocuteur)>;

  static constexpr uint8_t TransportUdp = 1;
  static constexpr uint8_t TransportTcp = 2;
  // After this long without an answer, the waiting window shows.
  static constexpr int32_t DelaiFenetreAttente = 1500;

  TVhClientServeur();
  ~TVhClientServeur() override;

  TCommunicationUdpClient* Udp() const { return FUdp.get(); }
  TCommunicationTcpClient* Tcp() const { return FTcp.get(); }

  virtual QString PortUdpServeur() const = 0;
  virtual void SetPortUdpServeur(const QString& aPort) = 0;
  virtual QString PortTcpServeur() const = 0;
  virtual void SetPortTcpServeur(const QString& aPort) = 0;
  void SetPortUdpLocal(const QString& aPort);
  void SetPortTcpLocal(const QString& aPort);
  QString PortTcpLocal() const;
  uint8_t ModeSocket() const;
  void SetModeSocket(uint8_t aMode);

  TypeGenreProcess GenreApplication() const { return FGenreApplication; }
  void SetGenreApplication(TypeGenreProcess aGenre);
  QString NomApplication() const { return FNomApplication.VersChaine(); }
  void SetNomApplication(const QString& aNom);
  bool KeepSocketTcpAlive() const;
  void SetKeepSocketTcpAlive(bool aValeur);
  // Kept on the TCP component.
  TCommunicationTcp::TSurErreurSocket& SurErreurSocketTcp();
  TCommunicationTcp::TOnChangementTraitementLongEnCours& SurChangementTraitementLongEnCours();

  uint32_t NumeroProfilServeur() const { return FNumeroProfilServeur; }
  void SetNumeroProfilServeur(uint32_t aNumero);
  // The profile of that number, which is the ident the server gave, in the users base's server profiles; none when
  // the users base is not there or has no such profile.
  const TypeProfilServeur* ProfilServeur() const;

  // Bit 0 UDP, bit 1 TCP. False when refused or when a transport could not start.
  bool Activer(uint8_t aTransports);
  // An empty set means both.
  void Desactiver(uint8_t aMode, uint8_t aTransports, bool aForcer);
  virtual void ReinitialiserPorts();

  bool UdpActif() override;
  bool TcpActif() override;
  bool ModeExclusifEnCours() override;
  bool EchangeEnCours() { return UdpActif() || TcpActif(); }
  bool OrdreSynchroneEnAttente() const;
  const std::deque<TInfosOrdreEnAttente>& OrdresEnAttente() const { return FOrdresEnAttente; }

  void EnvoyerOrdreReseauSynchrone(uint8_t aTransport, const TypeInfosEchange& aInfos, IPtr<IResultat>& aResultat,
                                   uint32_t aAutorisationsSpeciales, TOrdreReseau* aOrdre) override;
  void EnvoyerOrdreReseauAsynchrone(uint8_t aTransport, const TypeInfosEchange& aInfos, IPtr<IResultat>& aResultat,
                                    uint32_t aAutorisationsSpeciales, TOrdreReseau* aOrdre) override;
  // The order's answer, or the exception it raised while serialised, to one connection.
  void RepondreOrdre(uint8_t aTransport, TOrdreReseau* aOrdre, int32_t aIdentConnexion);
  // Processes the order here and answers it when it expects an answer.
  bool ExecuterOrdre(TOrdreReseau* aOrdre, uint8_t aTransport);
  bool EnvoyerMessageServeur(const TypeInfosEchange& aInfos, const TypeMessageStr& aMessage);

  // Only network-order classes are found: a name read from the peer makes nothing else.
  static TClasse ClasseParNom(const QString& aNom);

  static IPtr<IGestionUtilisateurConnecte> GetGestionUtilisateurConnecte();
  static bool TryGetGestionUtilisateurConnecte(IPtr<IGestionUtilisateurConnecte>& aGestion);

  TCommunicationIp::TSurRequete SurRequeteActivationUdp;
  TCommunicationIp::TSurRequete SurRequeteDesactivationUdp;
  TCommunicationIp::TSurRequete SurRequeteActivationTcp;
  TCommunicationIp::TSurRequete SurRequeteDesactivationTcp;
  TCommunicationIp::TSurNotification SurActivationUdp;
  TCommunicationIp::TSurNotification SurDesactivationUdp;
  TCommunicationIp::TSurNotification SurActivationTcp;
  TCommunicationIp::TSurNotification SurDesactivationTcp;
  TCommunicationTcp::TSurConnexionSocket SurConnexionServeur;
  TCommunicationTcp::TSurConnexionSocket SurDeconnexionServeur;
  TCommunicationTcp::TSurIdentConnexion SurCommunicationPrete;
  TOnModificationBaseUtilisateurs SurChangementUtilisateurs;
  TOnModificationBaseUtilisateurs SurChangementGroupesUtilisateurs;
  TOnModificationBaseUtilisateurs SurChangementProfilsServeurs;
  TOnModificationBaseUtilisateurs SurChangementAffectationsUtilisateurs;
  TCommunicationTcp::TOnChangementModeExclusif SurChangementModeExclusif;
  TCommunicationTcp::TOnChangementVerrouModeExclusif SurChangementVerrouModeExclusif;
  TCommunicationTcp::TSurDeconnexionApplicatif DeconnexionApplicatif;
  TSurReceptionMessage SurReceptionMessage;
  // Asked for every order the server pushes, before anything else is done with it; a refused order is dropped.
  TSurTraitementOrdreReseauAutorise SurTraitementOrdreReseauAutorise;
  // Asked for every server that answers the discovery, before it joins the present servers, and for a server whose
  // connection the TCP component accepts; a refused server is left alone.
  TCommunicationIp::TSurRequeteConnexion SurRequeteConnexionServeur;
  TCommunicationIp::TSurRequeteConnexion SurRequeteDeconnexionServeur;

  // What the server pushed over TCP or UDP (request mode), as the components deliver it.
  virtual bool OrdreRecuTcp(const TypeAdresseDistant& aAdresse, uint32_t aTaille, const uint8_t* aOctets,
                            uint32_t aInterlocuteur, uint32_t aAutorisationsSpeciales, const QString& aNomClasse,
                            const TypeInfosEchange& aInfos, bool aConsulterTraitementSpecial = true);
  virtual bool OrdreRecuUdp(const TypeAdresseDistant& aAdresse, uint32_t aTaille, const uint8_t* aOctets,
                            uint32_t aInterlocuteur, uint32_t aAutorisationsSpeciales, const QString& aNomClasse,
                            const TypeInfosEchange& aInfos);

protected:
  // Takes the components and wires their events.
  void AffecterUdp(std::unique_ptr<TCommunicationUdpClient> aUdp);
  void AffecterTcp(std::unique_ptr<TCommunicationTcpClient> aTcp);

  virtual void DesactivationTcp(TObject* Sender);
  virtual bool GarderOrdresEnAttente() { return false; }
  virtual bool AfficherAttente() { return false; }
  virtual IPtr<IProgression> CreerFenetreAttente() { return {}; }
  virtual void ChangementUtilisateurs(uint8_t aCommande, uint32_t aIdent, TObject* aTable);
  virtual void ChangementGroupesUtilisateurs(uint8_t aCommande, uint32_t aIdent, TObject* aTable);
  virtual void ChangementProfilsServeurs(uint8_t aCommande, uint32_t aIdent, TObject* aTable);
  virtual void ChangementAffectationsUtilisateurs(uint8_t aCommande, uint32_t aIdent, TObject* aTable);
  virtual bool MessageServeur(const TypeAdresseDistant& aAdresse, const TypeInfosEchange& aInfos, uint32_t aOrdreId,
                              const uint8_t* aParametre, uint32_t aTaille);
  virtual void TransportsUdp();
  virtual void TransportsTcp();
  virtual void ConnexionServeur(TObject* Sender, int32_t aIdentConnexion, int32_t aZero);
  virtual void DeconnexionServeur(TObject* Sender, int32_t aIdentConnexion, int32_t aZero);
  virtual void DeconnexionApplicatifRecue(TObject* Sender, int32_t aIdentConnexion,
                                          TypeModeDeconnexionApplicatif aCause, double aDateHeure);
  virtual void CommunicationPrete(TObject* Sender, int32_t aValeur1, int32_t aValeur2);
  virtual void ProfilServeurModifie() {}
  virtual void AvantTraitementOrdre(TOrdreReseau*) {}
  virtual void ApresTraitementOrdre(TOrdreReseau*) {}
  // True: the order is taken and not processed now.
  virtual bool TraiterOrdreSpecial(TClasse, const TypeAdresseDistant&, uint32_t, const uint8_t*, uint32_t, uint32_t,
                                   const QString&, const TypeInfosEchange&)
  {
    return false;
  }
  virtual void AvantEnvoiSynchrone() {}
  virtual void ApresEnvoiSynchrone() {}

  // Stores the answer of the synchronous order and ends its wait.
  void StockerReponse(const QString& aNomClasse, uint32_t aTaille, const uint8_t* aOctets);
  // The disconnection ends the request under way without its normal end.
  virtual void FinRequeteInterrompue();
  void TerminerAttenteReponse() { FFinAttente = true; }
  void ViderOrdresEnAttente() { FOrdresEnAttente.clear(); }
  std::deque<TInfosOrdreEnAttente>& ListeOrdresEnAttente() { return FOrdresEnAttente; }
  bool EnDestruction() const { return FEnDestruction; }
  // Deactivates and frees both components. The most derived destructor calls it first, so that what the
  // deactivation raises reaches a whole object.
  void LibererTransports();

  // The two port texts that ReinitialiserPorts restores.
  QString FPortsSauves[2];

private:
  bool ConnexionServeurAcceptee(TObject* Sender, const TypeAdresseDistant& aAdresse);
  bool TraitementOrdreAutorise(int32_t aIdentConnexion, const QString& aNomClasse, uint32_t aAutorisationsSpeciales,
                               uint32_t aInterlocuteur);
  void AttendreReponse();
  TCommunicationIp* Transport(uint8_t aTransport) const;
  void Envoyer(uint8_t aTransport, const TypeInfosEchange& aInfos, uint32_t aAutorisationsSpeciales,
               TOrdreReseau* aOrdre, IInterface* aContexte, int32_t aInterlocuteur);
  bool OrdreRecu(uint8_t aTransport, uint32_t aTaille, const uint8_t* aOctets, uint32_t aInterlocuteur,
                 const TypeInfosEchange& aInfos);

  std::unique_ptr<TCommunicationUdpClient> FUdp;
  std::unique_ptr<TCommunicationTcpClient> FTcp;
  std::unique_ptr<QTimer> FTimerAttente;
  uint32_t FNumeroProfilServeur = 0;
  bool FEnvoiSynchroneEnCours = false;
  bool FFinAttente = false;
  bool FReponsePresente = false;
  QByteArray FReponse;
  QString FReponseNomClasse;
  std::deque<TInfosOrdreEnAttente> FOrdresEnAttente;
  TypeGenreProcess FGenreApplication = TypeGenreProcess::GP_Client;
  TChaineCourteAnsi<10> FNomApplication;
  bool FEnDestruction = false;
};

} // namespace kol

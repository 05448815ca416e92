#pragma once
// The client link: the client-server object with its discovery and connection components, the connection to a
// server, the check of its version, the login exchange (identification, authentication, enciphered channel, login,
// users base), the routing of what the server sends, exclusive mode, messages and request brackets. TVhClientDonnees
// is the one the application makes: it also holds back the modification commands received during a request.
#include "core/values/Version.h"
#include "net/client/VclClientServeur.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include <QObject>
#include <functional>
#include <vector>

namespace kol {

enum class TypeModeDeLogin : uint8_t { ML_ModeAdministratif = 0, ML_ModeEnseignant = 1, ML_VieScolaire = 2 };

constexpr uint32_t CM_RECONNEXION = 0x0A0002;
constexpr uint32_t CM_REPONDRE_IDENTIFICATION = 0x40102;
constexpr uint32_t CM_REPONDRE_AUTHENTIFICATION = 0x40104;
constexpr uint32_t CM_REPONDRE_LOGIN = 0x40003;
constexpr uint32_t CM_REPONDRE_DEM_MODE_EXCLUSIF = 0x60002;
constexpr uint32_t CM_REPONDRE_LIB_MODE_EXCLUSIF = 0x60004;
constexpr uint32_t CM_MODE_EXCLUSIF_MODIFIE = 0x60005;
constexpr uint32_t CM_VERROU_MODE_EXCLUSIF_MODIFIE = 0x60011;

class TVhClient : public TVhClientServeur {
  KOL_CLASSE(TVhClient, TVhClientServeur)
public:
  using TVerifierVersion = TMethode<bool(const TypeVersion& aVersionServeur)>;
  using TTraitementReponseLogin =
      TMethode<void(int32_t aIdentConnexion, uint8_t aGenreUtilisateur, uint32_t aIdentUtilisateur,
                    uint32_t aIdentEtendu, TypeStatutConnection aStatut, TypeResultatReponseLogin aResultat)>;
  using TOnReponseModeExclusif = TMethode<void(TObject* aSender, bool aRetour)>;
  using TRequeteProgression = TMethode<void(TObject* ASender, IPtr<IProgression>& AProgression)>;

  TVhClient();
  ~TVhClient() override;

  TypeModeDeLogin ModeDeLogin = TypeModeDeLogin::ML_ModeAdministratif;
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  TypeLoginCrypte LoginEtendu;
  TypeMotDePasseCrypte MotDePasseEtendu;
  TypeStatutConnection StatutDemande = TypeStatutConnection::AutoriseModif;
  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
  uint32_t IdentEtendu = 0;
  bool ConnexionTcpAutomatique = true;

  TCommunicationIp::TSurMauvaisFormat SurMauvaisFormatEchangeDonnees;
  TVerifierVersion OnVerifierVersionServeur;
  TNotifyEvent SurChangementServeursPresents;
  TTraitementReponseLogin SurReponseLogin;
  TCommunicationIp::TSurReceptionHostServeur SurReceptionHostServeur;
  TRequeteProgression OnRequeteProgressionAttenteReponse;
  TMulticastEvent<TNotifyEvent>& TraiterDebutRequete() { return *FTraiterDebutRequete; }
  TMulticastEvent<TNotifyEvent>& TraiterFinRequete() { return *FTraiterFinRequete; }
  // Attached from outside; carries TEvenementCommunicationClient.
  TMulticastEventsManager* GestionnaireEvenements = nullptr;
  // Set by the application to say that it is busy.
  std::function<bool()> FonctionOccupe;

  QString AdresseIpServeur() const { return Tcp()->AdresseServeur; }
  void SetAdresseIpServeur(const QString& aAdresse) { Tcp()->AdresseServeur = aAdresse; }
  bool ConnecteEnTcp() const { return Tcp()->Connecte; }
  int32_t IdentConnexion() const { return Tcp()->IdentConnexion; }

  QString PortUdpServeur() const override;
  void SetPortUdpServeur(const QString& aPort) override;
  QString PortTcpServeur() const override;
  void SetPortTcpServeur(const QString& aPort) override;
  void ReinitialiserPorts() override;

  void ConnecterA(const QString& aAdresse, const QString& aPort);
  void Identifier(int32_t aIdentConnexion, TypeModeDeLogin aMode, const TypeLoginCrypte& aLogin,
                  const TypeMotDePasseCrypte& aMotDePasse, const TypeLoginCrypte& aLoginEtendu,
                  const TypeMotDePasseCrypte& aMotDePasseEtendu);
  virtual void MemoriserIdentification(int32_t aIdentConnexion, TypeModeDeLogin aMode, const TypeLoginCrypte& aLogin,
                                       const TypeMotDePasseCrypte& aMotDePasse, const TypeLoginCrypte& aLoginEtendu,
                                       const TypeMotDePasseCrypte& aMotDePasseEtendu);
  // Logout of that connection, the own one when 0.
  virtual void Deconnecter(int32_t aIdentConnexion = 0);
  bool RecupererBaseUtilisateurs();
  bool VerifierVersionServeur(const TypeVersion& aVersion);
  TypeVersion VersionServeur() const { return FVersionServeur; }
  bool EstDisponible();
  bool VerrouModeExclusifActif() const { return Tcp()->VerrouServeur; }
  bool RequeteEnCours() const { return Tcp()->RequeteEnCours; }
  void DebuterRequete() { Tcp()->DebutRequete(); }
  void TerminerRequete();
  void DemanderModeExclusif(uint8_t aOctet);
  bool LibererModeExclusif(uint8_t aOctet1, uint8_t aOctet2, bool aAttendre);
  uint8_t SignalerTraitementLong(const QString& aLibelle);
  uint8_t SignalerFinTraitementLong();
  void EnvoyerMessage(int32_t aDestinataire, TypeGenreMessage aGenre, uint32_t aPrmCard1, const QString& aTexte);
  void EnvoyerMessage(int32_t aDestinataire, const QString& aTexte);
  void EnvoyerMessageUtilisateur(const TypeLoginCrypte& aLogin, const QString& aTexte);

protected:
  virtual bool HostServeurRecu(TObject* Sender, int32_t aIdentConnexion, const TypeEnvoiHostServeur& aHost);
  virtual void PreparerHostClient(TObject* Sender, int32_t aIdentConnexion, TypeEnvoiHostClient& aHost);
  virtual bool ReponseIdentification(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                     uint32_t);
  virtual bool ReponseAuthentification(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                       uint32_t);
  virtual bool ReponseLogin(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t);
  virtual bool ReponseDemandeModeExclusif(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                          uint32_t)
  {
    return true;
  }
  virtual bool ReponseLiberationModeExclusif(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t,
                                             const uint8_t*, uint32_t)
  {
    return true;
  }
  virtual bool ModeExclusifChange(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                  uint32_t)
  {
    return true;
  }
  virtual bool VerrouModeExclusifChange(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                        uint32_t)
  {
    return true;
  }
  virtual void DebutRequeteServeur(TObject* Sender, int32_t aIdentConnexion);
  virtual void FinRequeteServeur(TObject* Sender, int32_t aIdentConnexion);
  virtual void RequeteEnCoursDebutee() {}
  // True when the request ended normally.
  virtual void RequeteEnCoursTerminee(bool) {}
  bool TraiterReconnexion(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t);
  // Whether an answer of the login exchange naming that connection is for this client.
  virtual bool ConnexionAcceptee(const TypeInfosEchange& aInfos) { return aInfos.IdentConnexion == IdentConnexion(); }

  void DesactivationTcp(TObject* Sender) override;
  bool GarderOrdresEnAttente() override { return true; }
  bool AfficherAttente() override { return bool(OnRequeteProgressionAttenteReponse); }
  IPtr<IProgression> CreerFenetreAttente() override;
  bool MessageServeur(const TypeAdresseDistant& aAdresse, const TypeInfosEchange& aInfos, uint32_t aOrdreId,
                      const uint8_t* aParametre, uint32_t aTaille) override;
  void TransportsUdp() override;
  void TransportsTcp() override;
  void DeconnexionServeur(TObject* Sender, int32_t aIdentConnexion, int32_t aZero) override;
  void CommunicationPrete(TObject* Sender, int32_t aValeur1, int32_t aValeur2) override;
  void FinRequeteInterrompue() override;

  void OrdreTcpRecu(TObject* Sender, const TypeAdresseDistant& aAdresse, uint32_t aTaille, const uint8_t* aOctets,
                    uint32_t aInterlocuteur, uint32_t aAutorisationsSpeciales, const QString& aNomClasse,
                    const TypeInfosEchange& aInfos);
  void OrdreUdpRecu(TObject* Sender, const TypeAdresseDistant& aAdresse, uint32_t aTaille, const uint8_t* aOctets,
                    uint32_t aInterlocuteur, uint32_t aAutorisationsSpeciales, const QString& aNomClasse,
                    const TypeInfosEchange& aInfos);
  void ReponseRecue(const TypeInfosEchange& aInfos, const QString& aNomClasse, uint32_t aTaille,
                    const uint8_t* aOctets);
  void ServeursPresentsModifies(TObject* Sender);
  void LeverEvenementCommunication(TypeEvenementCommunicationClient aEvenement, int32_t aIdentLocal,
                                   int32_t aIdentConnexion);
  // Ends the login exchange on a reply that does not open: nothing more is sent on that channel.
  void RefuserEchange(int32_t aIdentConnexion, TypeResultatReponseLogin aResultat);

private:
  void TerminerLogin(int32_t aIdentConnexion, uint8_t aStatut, uint8_t aResultat);

  std::unique_ptr<TMulticastEvent<TNotifyEvent>> FTraiterDebutRequete;
  std::unique_ptr<TMulticastEvent<TNotifyEvent>> FTraiterFinRequete;
  TypeVersion FVersionServeur;
  bool FFinRequeteNormale = false;
  // Work deferred out of a socket notification goes with the client.
  QObject FContexteQt;
};

// One order received while a request was under way, held until the request ends.
struct TBufferCommandeModification {
  TClasse FRequestClass = nullptr;
  TypeAdresseDistant FAdresseEmetteur{};
  TypeInfosEchange FInfosEchange;
  QString FNomOrdre;
  uint32_t FAutorisationsSpeciales = 0;
  uint32_t FIdentifiantInterlocuteur = 0;
  QByteArray FParametre;
};

class TVhClientDonnees : public TVhClient {
  KOL_CLASSE(TVhClientDonnees, TVhClient)
public:
  using TOnReponseModeExclusif = TVhClient::TOnReponseModeExclusif;

  TVhClientDonnees();
  ~TVhClientDonnees() override;

  TCommunicationIp::TRemplirHostClient RemplirHost;
  TOnReponseModeExclusif SurReponseDemandeModeExclusif;
  TOnReponseModeExclusif SurReponseLiberationModeExclusif;

  // Present only while a request is under way.
  const std::vector<TBufferCommandeModification>* CommandesEnAttente() const { return FCommandesEnAttente.get(); }

  void MemoriserIdentification(int32_t aIdentConnexion, TypeModeDeLogin aMode, const TypeLoginCrypte& aLogin,
                               const TypeMotDePasseCrypte& aMotDePasse, const TypeLoginCrypte& aLoginEtendu,
                               const TypeMotDePasseCrypte& aMotDePasseEtendu) override;
  void Deconnecter(int32_t aIdentConnexion = 0) override;

protected:
  bool HostServeurRecu(TObject* Sender, int32_t aIdentConnexion, const TypeEnvoiHostServeur& aHost) override;
  void PreparerHostClient(TObject* Sender, int32_t aIdentConnexion, TypeEnvoiHostClient& aHost) override;
  bool ReponseDemandeModeExclusif(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                  uint32_t) override;
  bool ReponseLiberationModeExclusif(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                     uint32_t) override;
  bool ModeExclusifChange(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                          uint32_t) override;
  bool VerrouModeExclusifChange(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                uint32_t) override;
  void RequeteEnCoursDebutee() override;
  void RequeteEnCoursTerminee(bool aNormale) override;
  bool TraiterOrdreSpecial(TClasse aClasse, const TypeAdresseDistant& aAdresse, uint32_t aTaille,
                           const uint8_t* aOctets, uint32_t aInterlocuteur, uint32_t aAutorisationsSpeciales,
                           const QString& aNomClasse, const TypeInfosEchange& aInfos) override;
  void DeconnexionApplicatifRecue(TObject* Sender, int32_t aIdentConnexion, TypeModeDeconnexionApplicatif aCause,
                                  double aDateHeure) override;
  bool ConnexionAcceptee(const TypeInfosEchange&) override { return true; }

private:
  std::unique_ptr<std::vector<TBufferCommandeModification>> FCommandesEnAttente;
};

} // namespace kol

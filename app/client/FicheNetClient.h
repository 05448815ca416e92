#pragma once
// The client's TCP data module: owns the client link, turns its events into the client's behaviour (progress
// windows, socket-error, login and disconnection messages, the server's version rule, exclusive mode, logout, the
// loading of the base after login) and keeps "Client.cfg". The state machine keeps it as IGestionClient and asks it
// for IModuleDonneesClient.
#include "app/client/InterfacesConnexion.h"
#include "app/client/InterfacesEtatsClient.h"
#include "app/configuration/KolParametreClient.h"
#include "core/object/Ressources.h"
#include "core/values/Version.h"
#include "net/transport/CommunicationTcp.h"
#include <QString>
#include <functional>
#include <memory>

class QTcpSocket;
class QTimer;

namespace kol {

class TModuleConnexionClient;
class TNetBase;

KOL_RS_DECLARER(FicheNetClient_RS_ConnexionEnCours);
KOL_RS_DECLARER(FicheNetClient_RS_TraitementServeur);
KOL_RS_DECLARER(FicheNetClient_RS_ConnexionImpossible);
KOL_RS_DECLARER(FicheNetClient_RS_ServeurIncompatible_S);
KOL_RS_DECLARER(FicheNetClient_RS_ServeurIntrouvable_D);
KOL_RS_DECLARER(FicheNetClient_RS_AdresseInconnue_D);
KOL_RS_DECLARER(FicheNetClient_RS_ErreurReseau);
KOL_RS_DECLARER(FicheNetClient_RS_ConnexionInterrompue);
KOL_RS_DECLARER(FicheNetClient_RS_ServeurInaccessible_D);
KOL_RS_DECLARER(FicheNetClient_RS_SuperviseurDejaConnecte);
KOL_RS_DECLARER(FicheNetClient_RS_AccesBaseImpossible);
KOL_RS_DECLARER(FicheNetClient_RS_IdentifiantIncorrect);
KOL_RS_DECLARER(FicheNetClient_RS_Recommencer);
KOL_RS_DECLARER(FicheNetClient_RS_InternetInterdit);
KOL_RS_DECLARER(FicheNetClient_RS_ModeRefuse);
KOL_RS_DECLARER(FicheNetClient_RS_InterrompueParAdministrateur);
KOL_RS_DECLARER(FicheNetClient_RS_AccesInterdit);
KOL_RS_DECLARER(FicheNetClient_RS_AdresseIpInterdite);
KOL_RS_DECLARER(FicheNetClient_RS_ClientInterdit_S);
KOL_RS_DECLARER(FicheNetClient_RS_NomClient);
KOL_RS_DECLARER(FicheNetClient_RS_AccesSuspendu);
KOL_RS_DECLARER(FicheNetClient_RS_TropDIdentifications);
KOL_RS_DECLARER(FicheNetClient_RS_Patienter);
KOL_RS_DECLARER(FicheNetClient_RS_VersionsIncompatiblesTitre);
KOL_RS_DECLARER(FicheNetClient_RS_VersionClient);
KOL_RS_DECLARER(FicheNetClient_RS_VersionServeur);
KOL_RS_DECLARER(FicheNetClient_RS_InactiviteTexte);
KOL_RS_DECLARER(FicheNetClient_RS_InactiviteTitre);
KOL_RS_DECLARER(FicheNetClient_RS_UsageExclusif);
KOL_RS_DECLARER(FicheNetClient_RS_QuitterExclusif);
KOL_RS_DECLARER(FicheNetClient_RS_EnregistrerModifications);
KOL_RS_DECLARER(FicheNetClient_RS_PasserExclusif);
KOL_RS_DECLARER(FicheNetClient_RS_EspacesIndisponibles);
KOL_RS_DECLARER(FicheNetClient_RS_ConfirmerExclusif);
KOL_RS_DECLARER(FicheNetClient_RS_ExclusifNecessaire);
KOL_RS_DECLARER(FicheNetClient_RS_ExclusifIndisponible);
KOL_RS_DECLARER(FicheNetClient_RS_VeuillezPatienter);
KOL_RS_DECLARER(FicheNetClient_RS_ExclusifAccorde);
KOL_RS_DECLARER(FicheNetClient_RS_ExclusifRefuse);
KOL_RS_DECLARER(FicheNetClient_RS_ConsultationTemporaire);
KOL_RS_DECLARER(FicheNetClient_RS_AdministrateurTermine);
KOL_RS_DECLARER(FicheNetClient_RS_LectureBase);
KOL_RS_DECLARER(FicheNetClient_RS_VersionsBaseIncompatibles);
KOL_RS_DECLARER(FicheNetClient_RS_ErreurChargement);
KOL_RS_DECLARER(FicheNetClient_RS_ChargementImpossible);
KOL_RS_DECLARER(FicheNetClient_RS_ControleFichiers);

// What the data module shows or hides on the screens, which come later; tests record it.
struct IEcransFicheNetClient : virtual IInterface {
  KOL_IID("{5C1A3E0B-7D24-4F8A-9B61-2E4D8C0F7A13}");
  // A skinned waiting window of that kind, not yet shown.
  virtual IPtr<IProgression> CreerProgression(uint8_t aGenre) = 0;
  // The modal waiting window of an exclusive-mode request: returns once FermerAttenteModeExclusif was called.
  virtual void AttendreModeExclusif(const QString& aTexte) = 0;
  virtual void FermerAttenteModeExclusif() = 0;
  // Ends the in-place entries; true when one was open.
  virtual bool SortirDesSaisiesEnCours() = 0;
  // Asks the program's own dialogs to close; true when one was open.
  virtual bool FermerFenetresSecondaires() = 0;
  virtual void RafraichirAffichages() = 0;
  // Refreshes the users-administration screen when it is visible.
  virtual void RafraichirAdministrationUtilisateurs() = 0;
  // Closes the base shown without asking anything.
  virtual void FermerBaseDansInterface() = 0;
  virtual void RestaurerFenetrePrincipale() = 0;

protected:
  ~IEcransFicheNetClient() = default;
};

// What the data module asks of the services of other parts of the program: saving the base, the automatic update,
// the visibility of the connected person and the check of the base files after reading.
struct IServicesFicheNetClient : virtual IInterface {
  KOL_IID("{A8E2F4C7-13B9-4D05-8C6E-9F0B1D7A2E54}");
  // Saves the current base to its file.
  virtual void EnregistrerLaBaseCourante() = 0;
  // Tries an update to exactly that version, interactively; true when one was launched.
  virtual bool MiseAJourAutomatique(const TypeVersion& aVersion) = 0;
  virtual void RecalculerRessourcesVisiblesPersonnel(uint32_t aIdentPersonnel) = 0;
  // Whether the teacher sees only the classes of their services.
  virtual bool ClassesVisiblesProfesseur(uint32_t aIdentProfesseur) = 0;
  virtual void RecalculerVisibiliteProfesseur(uint32_t aIdentProfesseur, bool aAvecGroupes, bool aForcer) = 0;
  // The product's checks of the base files for that version, and the refresh of derived data.
  virtual void ControlerFichiers(const TypeVersion& aVersion, TNetBase* aNetBase) = 0;
  // The base's reference teacher (false without one), and the teachers' off-line password stored for them.
  virtual bool ProfesseurReference(TNetBase* aNetBase, uint32_t& aIdentProfesseur) = 0;
  virtual QString MotDePasseHorsLigne(TNetBase* aNetBase, uint32_t aIdentProfesseur) = 0;
  virtual void StockerMotDePasseHorsLigne(TNetBase* aNetBase, uint32_t aIdentProfesseur,
                                          const QString& aMotDePasse) = 0;

protected:
  ~IServicesFicheNetClient() = default;
};

// Settings of the data module.
struct TReglagesFicheNetClient {
  // The program never updates itself unless told to.
  bool MiseAJourAutomatique = false;
  // The password stored for the reference teacher's off-line marks; nothing is stored while it is empty.
  QString MotDePasseFictifProfesseur;
};

// The version rule: whether the client accepts a server of that version, and what it does to decide.
enum class TypeDecisionVersion : uint8_t {
  Acceptee,
  AcceptableApresMiseAJour, // an update is tried first
  RefuseeApresMiseAJour,    // an update is tried, then refused without a message
  Refusee,                  // without a message
  Incompatible,             // with the versions message
};
// Rules in order: within the program's own release; on the server's disk, the same release only; above it in the
// same major version; anything else.
TypeDecisionVersion DecisionVersion(const TypeVersion& aProgramme, const TypeVersion& aServeur, bool aSurDisqueDistant);

// A ".vkm" name without its " - ..." suffix; any other name as it is.
QString NomBaseSansSuffixe(const QString& aNom);

// While a base is being loaded after login.
bool ChargementBaseEnCours();

class TFicheNetClient : public TObjetInterfacable, public virtual IGestionClient, public virtual IModuleDonneesClient {
  KOL_CLASSE(TFicheNetClient, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionClient, IModuleDonneesClient)
public:
  TFicheNetClient(const TEmplacementsParametresClient& aEmplacements, IPtr<IEcransFicheNetClient> aEcrans,
                  IPtr<IServicesFicheNetClient> aServices, TReglagesFicheNetClient aReglages = {});
  ~TFicheNetClient() override;
  TFicheNetClient(const TFicheNetClient&) = delete;
  TFicheNetClient& operator=(const TFicheNetClient&) = delete;

  // ---- IGestionClient ----
  TVhClientDonnees* ClientDonnees() override;
  TDateTime FinSuspension() override { return FFinSuspension; }
  uint8_t GetModeAcces() override { return FModeAcces; }
  void SetModeAcces(uint8_t aMode) override { FModeAcces = aMode; }
  void SauverParametresConnexion() override;
  void AfficherErreurEnAttente() override;

  void ChargerParametresConnexion();
  // A modal box (dialog kind as the message boxes number them), or a box of 5 s when running as a service.
  void AfficherMessage(const QString& aTitre, const QString& aTexte, uint8_t aGenre);
  void AfficherMessageDeconnexionEnAttente() override;
  void DefinirMessageInactivite() override;
  const QString& TexteErreur() const { return FTexteErreur; }
  const QString& TitreErreur() const { return FTitreErreur; }
  const QString& TexteDeconnexion() const { return FTexteDeconnexion; }

  void AfficherProgression(const QString& aTexte, uint8_t aGenre);
  void MettreAJourProgression(const QString& aTexte, int64_t aPosition, int64_t aMaximum, bool aCreer);
  void FermerProgression();
  IProgression* Progression() const { return FProgression.get(); }

  bool ModeExclusifPossible();
  // False when the user cancelled, or the mode asked for could not be had.
  bool ChangerModeExclusif(bool aQuitter, uint8_t aProcess, bool aSansConfirmation);
  bool QuitterModeExclusif(uint8_t aProcess) { return ChangerModeExclusif(true, aProcess, false); }
  bool ChangementExclusifEnAttente() const { return FChangementExclusifEnAttente; }
  std::function<void()> SurChangementModeExclusif;
  std::function<void()> AvantSortieModeExclusif;

  void Deloguer() override;
  // Downloads and reads the base into aNetBase (the current net base when nil); false, with aNetBase nil and the
  // user logged out, when it could not be read.
  bool ChargerBase(TNetBase*& aNetBase, ITelechargeurNetBase* aTelechargeur, uint8_t aGenreBase);
  bool ChargerBase(TNetBase*& aNetBase, const IPtr<ITelechargeurNetBase>& aTelechargeur, uint8_t aGenreBase) override
  {
    return ChargerBase(aNetBase, aTelechargeur.get(), aGenreBase);
  }
  void MettreAJourVisibiliteSelonUtilisateur(bool aForcer);
  void ControlerFichiersApresChargement(const TypeVersion& aVersion, TNetBase* aNetBase, bool aProgression);
  QString NomNouvelleBase() const { return {}; }

  // The version rule as the link asks it.
  bool VerifierVersionServeur(const TypeVersion& aVersion);

  const QString& NomFichierServeur() const { return FNomFichierServeur; }
  QString IdentifiantBase() override { return FIdentifiantBase; }
  // Set by the login answer: the person logged in, as teacher or as staff member, and the access granted.
  uint32_t IdentProfesseurCourant() const;
  uint32_t IdentPersonnelCourant() const { return FIdentPersonnelCourant; }
  TypeStatutConnection AccesConnexion() const { return FAccesConnexion; }
  // The module's answer to the login dialog.
  bool ResultatModalOk() const { return FResultatModalOk; }

private:
  void CreerLien();
  IPtr<IMachineAEtatsKolvaneClient> Machine() const;
  TypeVersion VersionProgramme() const;

  // Events of the link.
  void ActivationTcp(TObject* Sender);
  void ConnexionServeur(TObject* Sender, int32_t aIdentConnexion, int32_t aZero);
  void DesactivationTcp(TObject* Sender);
  void DeconnexionServeur(TObject* Sender, int32_t aIdentConnexion, int32_t aZero);
  bool HostServeurRecu(TObject* Sender, int32_t aIdentConnexion, const TypeEnvoiHostServeur& aHost);
  void DebutRequete(TObject* Sender);
  void FinRequete(TObject* Sender);
  void ProgressionAttenteReponse(TObject* Sender, IPtr<IProgression>& aProgression);
  void ErreurSocket(TObject* Sender, QTcpSocket* aSocket, TErrorEvent aErreur, int32_t& aCode);
  void MauvaisFormat(const TypeAdresseDistant& aAdresse, const QString& aMachine, const QString& aRaison);
  void ReponseLogin(int32_t aIdentConnexion, uint8_t aGenreUtilisateur, uint32_t aIdentUtilisateur,
                    uint32_t aIdentEtendu, TypeStatutConnection aStatut, TypeResultatReponseLogin aResultat);
  void DeconnexionApplicatif(TObject* Sender, int32_t aIdentConnexion, TypeModeDeconnexionApplicatif aCause,
                             double aDuree);
  void ModeExclusifChange(TObject* Sender, bool aEntree, TypeGenreProcess aProcess, int32_t aIdentConnexion,
                          bool aValidation, uint8_t aAction, int32_t aDemandeur);
  void VerrouModeExclusifChange(TObject* Sender, bool aVerrou, TypeGenreProcess aProcess, int32_t aIdentConnexion);
  void ReponseDemandeModeExclusif(TObject* Sender, bool aAccorde);
  void TraiterChangementExclusif();

  TEmplacementsParametresClient FEmplacements;
  IPtr<IEcransFicheNetClient> FEcrans;
  IPtr<IServicesFicheNetClient> FServices;
  TReglagesFicheNetClient FReglages;
  std::unique_ptr<TModuleConnexionClient> FModule;
  TCommunicationTcp::TOnChangementModeExclusif FChangementModeExclusifModule;
  TNotifyEvent FDebutRequete;
  TNotifyEvent FFinRequete;
  IPtr<IInterface> FContexteRequete;
  // Retries the deferred exclusive-mode handling from the main loop.
  std::unique_ptr<QTimer> FTimerExclusif;

  bool FChangementExclusifEnAttente = false;
  bool FMiseAJourEnCours = false;
  bool FExclusifAccorde = false;
  // An exclusive-mode request waits for the server's answer; a lost connection ends the wait, as no answer can come.
  bool FAttenteExclusif = false;
  void AbandonnerAttenteExclusif();
  QString FNomFichierServeur;
  QString FIdentifiantBase;
  struct TChangementExclusif {
    bool Entree = false;
    uint8_t Process = 0;
    int32_t Numero = 0;
    bool Validation = false;
    uint8_t Action = 0;
    int32_t Demandeur = 0;
  } FDernierChangementExclusif;
  QString FTexteErreur, FTitreErreur;
  QString FTexteDeconnexion, FTitreDeconnexion;
  TDateTime FFinSuspension;
  uint8_t FModeAcces = 0;
  IPtr<IProgression> FProgression;
  bool FResultatModalOk = false;
  bool FClientCfgAbsentAuDepart = false;
  uint32_t FIdentPersonnelCourant = 0;
  TypeStatutConnection FAccesConnexion = TypeStatutConnection::NonAutorise;
};

} // namespace kol

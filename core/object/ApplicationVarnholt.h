#pragma once
// The application object: its application-wide events and folders, and the run template that the levels of the
// program's application class fill in (set-up, user interface, main loop over the Qt event loop, shutdown).
#include "core/object/Evenements.h"
#include "core/object/Ressources.h"
#include "core/values/Version.h"
#include <QString>
#include <exception>
#include <memory>
#include <vector>

namespace kol {

class TServiceApplication;
class TApplicationVarnholt;

KOL_RS_DECLARER(ApplicationVarnholt_RS_ApplicationNonInitialisee);

// A service of the application switched on or off.
KOL_EVENEMENT(TActivationServiceEvent, void(TServiceApplication* AService, bool AActif))
// Raised once, at the beginning of the last shutdown.
KOL_EVENEMENT(TNotifFermetureApplication, void(TObject* Sender))
// The loop's idle handler: Done left True lets the loop wait for the next event.
KOL_EVENEMENT(TIdleEvent, void(TObject* Sender, bool& Done))

class TApplicationVarnholt : public TObject {
  KOL_CLASSE(TApplicationVarnholt, TObject)
  // The short name is the program's file name without folder and extension (ANomApplication when there is no Qt
  // application); the version names the temporary folder.
  TApplicationVarnholt(const QString& ANomApplication, const TypeVersion& AVersion);
  ~TApplicationVarnholt() override;
  TApplicationVarnholt(const TApplicationVarnholt&) = delete;
  TApplicationVarnholt& operator=(const TApplicationVarnholt&) = delete;

  // The application-wide events (TErreurVerificationEvent, TActivationServiceEvent...); nil outside the events
  // unit's life.
  TMulticastEventsManager* GestionnaireEvenements() const;
  // The application's own events (TNotifFermetureApplication...).
  TMulticastEventsManager& Evenements() { return FEvenements; }
  // The system's temporary folder, then "Varnholt", the application's name, its major version and its class name,
  // each made when missing; with a trailing separator.
  QString RepertoireTemporaire() const;
  // The user's data folder (APPDATA), then the short name, "-", the major version of the application information,
  // "-", the class name, made when missing; the program's folder without a data folder. Trailing separator.
  QString RepertoireDonneesUtilisateur() const;

  const QString& NomApplication() const { return FNomApplication; }
  const QString& NomCourt() const { return FNomCourt; }
  const TypeVersion& Version() const { return FVersion; }
  bool EstSurDisqueDistant() const { return FSurDisqueDistant; }

  // ---- run template, in slot order ----
  // Called at the end of the constructor of the root level.
  virtual void ApresCreation() {}
  virtual void AfficherErreur(const QString& ATitre, const QString& AMessage);
  virtual void AfficherInformation(const QString& ATitre, const QString& AMessage);
  virtual void Reserve() {}
  virtual void NomComplementaire(QString& ATexte) { ATexte.clear(); }
  // True when a service command was recognised and carried out: the run then stops there.
  virtual bool ExecuterCommandesService() { return false; }
  // Makes an object owned by the application until the shutdown; nil for an abstract class.
  virtual TObject* CreerFiche(TClasse AClasse);
  // Service commands, set-up, loop and shutdown; never raises.
  virtual void Executer();
  virtual void InitialiserServices();
  virtual void InitialiserIHM() {}
  virtual void Finaliser();
  virtual void BouclePrincipale();
  virtual bool InstallerServiceNT() { return false; }
  virtual bool DesinstallerServiceNT() { return false; }

  // ---- the program as a system service: nothing unless a level knows the service manager ----
  virtual void DemarrerServiceNT() {}
  virtual void ArreterServiceNT() {}
  // Lets the service report itself stopped.
  virtual void ArreterThreadServiceNT() {}

  // ---- main loop ----
  // Ends the loop after the current pass.
  void Terminer();
  bool Termine() const { return FTermine; }
  bool EnBoucle() const { return FEnBoucle; }
  // One pass: what waits is handled; when nothing did, the S_Defaut services run, then the idle handlers, and the
  // pass waits for the next event unless an idle handler cleared Done.
  void GererMessage();
  // An exception of the loop: shown (empty title), the loop goes on.
  virtual void GererException(const std::exception& AException);
  // The idle slot of the loop, and what the client adds to it.
  TIdleEvent OnIdle;
  TIdleEvent GestionnaireIdleSupplementaire;
  TMulticastEvent<TNotifyEvent>& EvenementPremierMessage() { return *FPremierMessage; }
  // Off while a synchronous exchange with the server runs: the idle hook then does nothing.
  bool ServicesAuReposActifs() const { return FIdleActif; }
  void SetServicesAuReposActifs(bool AValeur) { FIdleActif = AValeur; }
  int32_t ProfondeurInitialisation() const { return FProfondeur; }
  // The objects made by CreerFiche, oldest first.
  int32_t NombreFiches() const { return int32_t(FFiches.size()); }

protected:
  // The idle hook: previous handler, supplementary handler, then the S_OnIdle services.
  void CrochetIdle(TObject* ASender, bool& ADone);

private:
  void SurPremierMessage();

  QString FNomApplication;
  QString FNomCourt;
  TypeVersion FVersion;
  int32_t FProfondeur = 0;
  bool FSurDisqueDistant = false;
  std::unique_ptr<TMulticastEvent<TNotifyEvent>> FPremierMessage;
  bool FPremierMessageLeve = false;
  bool FIdleActif = true;
  TIdleEvent FIdlePrecedent;
  TMulticastEventsManager FEvenements;
  std::vector<Possede<TObject>> FFiches;
  bool FTermine = false;
  bool FEnBoucle = false;
};

// True when the path is on a file system that is not a local fixed disk (network, removable media, user-space
// mounts), by the type of the mount that holds it in /proc/self/mountinfo; False for an empty path.
bool EstCheminSurDisqueDistant(const QString& AChemin);

// The application instance; raises "Varnholt : Application non initialisée" when none was registered.
TApplicationVarnholt* GetInstanceApplication();
bool InstanceApplicationAssignee();
// Kept only when no instance is registered yet; the application answers whether it was kept.
bool EnregistrerInstanceApplication(std::unique_ptr<TApplicationVarnholt> AApplication);
// Frees the registered instance (unit finalisation, tests).
void LibererInstanceApplication();

} // namespace kol

#pragma once
// The program as a system service: the process-wide description of the service, what the running service tells
// the service manager, the manager's operations over unit files and systemctl, and the drives of paths.
#include "core/object/Ressources.h"
#include "core/object/Singleton.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace kol {

KOL_RS_DECLARER(ServiceNT_RS_ParametreManquant_S);
KOL_RS_DECLARER(ServiceNT_RS_IdentifiantIncorrect_S);
KOL_RS_DECLARER(ServiceNT_RS_ValeurIncorrecte_S);
KOL_RS_DECLARER(ServiceNT_RS_InstallationReussie_S);
KOL_RS_DECLARER(ServiceNT_RS_DesinstallationReussie_S);
KOL_RS_DECLARER(ServiceNT_RS_Renouveler);

// States of a service, with the service manager's values.
inline constexpr uint32_t SERVICE_STOPPED = 1;
inline constexpr uint32_t SERVICE_START_PENDING = 2;
inline constexpr uint32_t SERVICE_STOP_PENDING = 3;
inline constexpr uint32_t SERVICE_RUNNING = 4;

class TServiceNTVarnholt {
public:
  // Started as a service when "-svc" or "/svc" is among the parameters (case ignored).
  TServiceNTVarnholt();
  ~TServiceNTVarnholt();
  TServiceNTVarnholt(const TServiceNTVarnholt&) = delete;
  TServiceNTVarnholt& operator=(const TServiceNTVarnholt&) = delete;

  static TServiceNTVarnholt& Instance();

  void SetIdentifiant(const QString& AValeur) { FIdentifiant = AValeur; }
  void SetTitre(const QString& AValeur) { FTitre = AValeur; }
  void SetDescription(const QString& AValeur) { FDescription = AValeur; }
  void SetGroupe(const QString& AValeur) { FNomGroupe = AValeur; }
  // The service's own arguments, placed between the program and "-svc".
  void SetParametres(const QStringList& AValeur) { FParametresLigneDeCommande = AValeur; }
  const QString& Identifiant() const { return FIdentifiant; }
  const QString& Titre() const { return FTitre; }
  const QString& Description() const { return FDescription; }
  const QString& Groupe() const { return FNomGroupe; }
  const QStringList& Parametres() const { return FParametresLigneDeCommande; }
  // " \"x\" \"y\"": each argument after a blank, in double quotes.
  QString ParametresEnTexte() const;
  // "Varnholt - " and the title.
  QString NomAffichage() const;
  bool EstLance() const { return FEstLance; }
  void SetEstLance(bool AValeur) { FEstLance = AValeur; }
  bool ArretEnCours() const { return FArretEnCours; }

  // The service is running: told to the manager; a stop request (SIGTERM) becomes the stop control.
  void Demarrer();
  // The program ends on its own: the stop control unless one is under way.
  void Arreter();
  // The service is stopped.
  void ArreterThreadService();
  // Code 1 (stop): stopping told, the application's loop ended. Other codes are ignored.
  void Controler(uint32_t ACode);

  // One notice of the datagram protocol of the service manager ("READY=1"...) to $NOTIFY_SOCKET; False when there
  // is no socket or the notice could not be sent.
  static bool Notifier(const QString& ANotice);

private:
  QString FIdentifiant, FTitre, FDescription, FNomGroupe;
  QStringList FParametresLigneDeCommande;
  bool FArretEnCours = false;
  bool FEstLance = false;
  int FTube[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> FSurArret;
};

// Runs a program with its arguments (never through a shell); the exit code, -1 when it could not run.
using TExecuteurCommande =
    std::function<int(const QString& AProgramme, const QStringList& AArguments, QString& ASortie)>;

class TServiceControlManager : public TClasseNonInstanciable {
public:
  // For tests: the runner of systemctl and the folder of the unit files (the system's or the user's by default).
  static TExecuteurCommande DefinirExecuteur(TExecuteurCommande AExecuteur);
  static QString DefinirDossierUnites(const QString& ADossier);
  static int32_t DefinirDelaiDesinstallation(int32_t AMs);
  static QString DossierUnites();

  // The unit of the service: the program, its arguments and "-svc"; started at boot, restarted on failure. False
  // when this process is itself the service, when the identifier cannot name a unit or when the manager refuses.
  static bool InstallerServiceNT(const TServiceNTVarnholt& AService);
  static bool DesinstallerServiceNT(const QString& AIdentifiant);
  // 0 when the service is unknown or the manager unreachable.
  static uint32_t EtatDuServiceNT(const QString& AIdentifiant);
  static bool ServiceNTEstInstalle(const QString& AIdentifiant) { return EtatDuServiceNT(AIdentifiant) != 0; }
  static bool StopperServiceNT(const QString& AIdentifiant);
  // The maker's services ("Varnholt - " titles), optionally those whose title holds the criterion and whose
  // program is the given one.
  static bool ChercherServicesVarnholt(QStringList& AIdentifiants, QStringList& ATitres, const QString& ACritere,
                                       const QString& AExecutable);
  static bool IlExisteUnServiceVarnholt(const QString& ACritere = {}, const QString& AExecutable = {});
  // Each service found is removed; the message says, per service, what became of it.
  static void DesinstallerServicesVarnholt(const QString& ACritere, QString& AMessage);

  // A name the manager takes as a unit: letters, digits, ":", "_", ".", "-", "@", not first "-" or ".".
  static bool IdentifiantValide(const QString& AIdentifiant);
  // ExecStart's form of an argument: in double quotes, "\\", "\"", "%" and "$" escaped.
  static QString ArgumentUnite(const QString& AArgument);
};

class TVHPartition : public TClasseNonInstanciable {
public:
  // The serial number of the file system holding the path when it is a local disk; 0 otherwise.
  static uint32_t GetVolumeInformation(const QString& AChemin);
  static bool EstDisqueDistant(const QString& AChemin);
};

void InitialiserServiceNT();
void FinaliserServiceNT();

} // namespace kol

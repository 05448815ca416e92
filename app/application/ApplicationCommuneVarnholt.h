#pragma once
// The application levels common to the maker's programs: system checks, the interlocutors manager, the commit mode,
// the service command line and the message windows.
#include "net/base/ApplicationDBVarnholt.h"
#include <QStringList>

namespace kol {

// Whether the network base's transactions wait before committing; answering False commits them at once.
struct IModeCommit : virtual IInterface {
  KOL_IID("{3F0B5C2E-8D41-4A7B-9E36-5C1D2A7F4B90}");
  virtual bool CommitDiffere() = 0;

protected:
  ~IModeCommit() = default;
};
IPtr<IModeCommit> GetModeCommit();

class TModeCommitApplication : public TObjetInterfacable, public virtual IModeCommit {
  KOL_CLASSE(TModeCommitApplication, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IModeCommit)
  explicit TModeCommitApplication(bool liberationAutomatique = true) : TObjetInterfacable(liberationAutomatique) {}
  bool CommitDiffere() override { return false; }
};

class TApplicationCommuneVarnholt : public TApplicationDBVarnholt {
  KOL_CLASSE(TApplicationCommuneVarnholt, TApplicationDBVarnholt)
  TApplicationCommuneVarnholt(const QString& ANomApplication, const TypeVersion& AVersion);

  // The error form of the message window, with the title.
  void AfficherErreur(const QString& ATitre, const QString& AMessage) override;
  // A waiting window captioned with the application's name: the message, "Fin de traitement", and "&Fermer".
  void AfficherInformation(const QString& ATitre, const QString& AMessage) override;
  // A service switch ("InstallerServiceNT", "DesinstallerServiceNT", "DesinstallerServicesNTVarnholt") is carried
  // out and ends the run; its error is shown and sets a non-zero exit code. So does an unknown switch, or a named
  // value that is missing or malformed, on such a line.
  bool ExecuterCommandesService() override;
  void InitialiserServices() override;
  void InitialiserIHM() override;
  void Finaliser() override;
  // Directly through the service manager: nothing asks for elevation here.
  bool InstallerServiceNT() override;
  bool DesinstallerServiceNT() override;
  // Only when started as the service.
  void DemarrerServiceNT() override;
  void ArreterServiceNT() override;
  void ArreterThreadServiceNT() override;
  // The description of the program's service, kept by the process-wide service object.
  QString IdentifiantServiceNT() const;
  void SetIdentifiantServiceNT(const QString& AValeur);
  QString TitreServiceNT() const;
  void SetTitreServiceNT(const QString& AValeur);
  QString DescriptifServiceNT() const;
  void SetDescriptifServiceNT(const QString& AValeur);
  QString GroupeServiceNT() const;
  void SetGroupeServiceNT(const QString& AValeur);
  QStringList ParametresServiceNT() const;
  void SetParametresServiceNT(const QStringList& AValeur);
  // Started by the service manager.
  bool EstLanceCommeService() const;
  // 0 unless a service command failed.
  int CodeSortie() const { return FCodeSortie; }
  // Shown through AfficherInformation under "Erreur Base de données".
  void SurErreurVerification(const IPtr<IErreur>& AErreur) override;

  virtual void NomProduitComplementaire(QString& ATexte) { ATexte.clear(); }
  // The system's own checks; nothing on this platform.
  virtual void VerifierVersionWindows() {}
  virtual void VerifierMSXML() {}
  // Around a request of the client's data module to the server: no context at this level.
  virtual void DebutRequete(IPtr<IInterface>& AContexte) { AContexte.reset(); }
  virtual void FinRequete(IPtr<IInterface>& AContexte) { AContexte.reset(); }
  virtual bool EtatApplication(uint8_t AGenre);
  bool DemanderUsageExclusif(bool AExclusif, int32_t AParametre, bool ASansConfirmation);
  virtual bool ChangerUsageExclusif(bool AExclusif, int32_t AValeur, bool ATroisieme, int32_t AQuatrieme,
                                    bool ASansConfirmation);
  virtual void SuspendreEcouteFenetrePrincipale(bool) {}

private:
  void ExecuterCommandeService(int AAction);
  int FCodeSortie = 0;
};

// The application instance as this level; EInvalidCast when it is not one.
TApplicationCommuneVarnholt* GetApplicationCommune();

} // namespace kol

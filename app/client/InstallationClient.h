#pragma once
// The client program's set-up and shutdown at its two application levels: every service it reaches through the
// extension registry registered in a fixed order, the connection road's services, screens and data module with its
// interlocutors, the state machine started and stepped from the idle calls, the server address from the command
// line, the embedded browser's files checked; all of it removed in reverse at shutdown.
#include "app/application/ApplicationClient.h"
#include "app/client/ServicesConnexionClient.h"
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace kol {

KOL_RS_DECLARER(InstallationClient_RS_FichierSkin);

struct TParametresInstallationClient {
  // The road's services; its screens are the headless ones unless given.
  TParametresServicesConnexion Connexion;
  // The program's arguments, the program excluded: exactly two give the server's address and port.
  QStringList Arguments;
  // The embedded browser's declaration; the program's own when empty.
  QString FichierDeclaration;
  // Missing or altered browser files only warn.
  bool Debogage = false;
  // After each idle step of the state machine (the program watches the road there).
  std::function<void()> ApresTraitement;
  // Told "+name" at each registration and "-name" at each removal, in order (tests).
  std::function<void(const QString&)> Journal;
};

class TInstallationClient : public IInstallationClient {
public:
  explicit TInstallationClient(TParametresInstallationClient AParametres);
  ~TInstallationClient() override;

  void InitialiserServicesGraphiques() override;
  void FinaliserServicesGraphiques() override;
  void InitialiserServices() override;
  void InitialiserIHM() override;
  void Finaliser() override;
  bool EtatApplication(uint8_t AGenre) override;
  bool ChangerUsageExclusif(bool AExclusif, int32_t AValeur, bool ASansConfirmation) override;

  // The road's services while they are set up.
  TServicesConnexionClient* Connexion() const { return FConnexion.get(); }

private:
  void Enregistrer(const QString& ANom, std::initializer_list<TGUID> AIID, IInterface* AObjet);
  void Retirer(const QString& ANom, const TGUID& AIID);
  void Noter(const QString& ATexte);
  void VerifierFichiersNavigateur();
  void TraiterRepos(TObject* ASender, bool& ADone);

  TParametresInstallationClient FParametres;
  std::unique_ptr<TServicesConnexionClient> FConnexion;
};

} // namespace kol

#pragma once
// The program's screens when the environment gives the login (KOLVANE_UTILISATEUR, KOLVANE_MOT_DE_PASSE): the
// headless ones, the login sent in place of the login dialog's; on a terminal without them, the console screens ask.
#include "app/client/EcransConnexionSansFenetre.h"
#include <QString>
#include <functional>
#include <memory>

class QTimer;

namespace kol {

class TEcransProgramme : public TEcransConnexionSansFenetre {
  KOL_CLASSE(TEcransProgramme, TEcransConnexionSansFenetre)
public:
  // The password is kept until the login is sent, then forgotten.
  TEcransProgramme(const QString& ALogin, QString AMotDePasse);
  ~TEcransProgramme() override;

  // Shown, the login dialog is validated on the next turn of the event loop, as a user would once it is on screen:
  // the state that shows it has finished its arrival by then.
  void AfficherIdentification(bool aVisible) override;

  // What the login dialog sends once validated: the published base, the administrative mode, modification asked.
  // False when there is nothing to send (sent already, or no machine).
  bool EnvoyerIdentification();
  const QString& Login() const { return FLogin; }
  // Told once the login has gone.
  std::function<void()> SurIdentificationEnvoyee;

private:
  QString FLogin;
  QString FMotDePasse;
  // Owned here, so that screens that go first take the pending login with them.
  std::unique_ptr<QTimer> FValidation;
};

// The program's screens, as registered with the connection road (counted: held by whoever takes a reference).
TEcransProgramme* CreerEcransProgramme(const QString& ALogin, QString AMotDePasse);

} // namespace kol

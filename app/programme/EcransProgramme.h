#pragma once
// The screens of the program until the console screens land: the headless ones, and the login taken from the
// environment (KOLVANE_UTILISATEUR, KOLVANE_MOT_DE_PASSE) in place of the login dialog. The one place where the
// program chooses its screens.
#include "app/client/EcransConnexionSansFenetre.h"
#include <QString>

namespace kol {

class TEcransProgramme : public TEcransConnexionSansFenetre {
  KOL_CLASSE(TEcransProgramme, TEcransConnexionSansFenetre)
public:
  // The password is kept until the login is sent, then forgotten.
  TEcransProgramme(const QString& ALogin, QString AMotDePasse);
  ~TEcransProgramme() override;

  // What the login dialog sends once validated: the published base, the administrative mode, modification asked.
  // False when there is nothing to send (sent already, or no machine).
  bool EnvoyerIdentification();
  const QString& Login() const { return FLogin; }

private:
  QString FLogin;
  QString FMotDePasse;
};

// The program's screens, as registered with the connection road (counted: held by whoever takes a reference).
TEcransProgramme* CreerEcransProgramme(const QString& ALogin, QString AMotDePasse);

} // namespace kol

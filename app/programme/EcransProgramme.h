#pragma once
// The screens of the program until the console screens land: the headless ones, with the login taken from the
// environment (KOLVANE_UTILISATEUR, KOLVANE_MOT_DE_PASSE) the first time the login dialog would show. The one place
// where the program chooses its screens.
#include "app/client/EcransConnexionSansFenetre.h"
#include <QString>
#include <functional>

namespace kol {

class TEcransProgramme : public TEcransConnexionSansFenetre {
  KOL_CLASSE(TEcransProgramme, TEcransConnexionSansFenetre)
public:
  // The password is taken once and forgotten after the login is sent.
  TEcransProgramme(const QString& ALogin, QString AMotDePasse);
  ~TEcransProgramme() override;

  void AfficherIdentification(bool aVisible) override;
  void AfficherEcranPrincipal(bool aVisible) override;

  // Each time the login dialog would show (the first one sends the login) and when the main screen shows.
  std::function<void(int32_t AFois)> SurIdentification;
  std::function<void()> SurEcranPrincipal;

private:
  void Identifier();

  QString FLogin;
  QString FMotDePasse;
  int32_t FIdentifications = 0;
};

// The program's screens, as registered with the connection road (counted: held by whoever takes a reference).
TEcransProgramme* CreerEcransProgramme(const QString& ALogin, QString AMotDePasse);

} // namespace kol

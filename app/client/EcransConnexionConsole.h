#pragma once
// The connection road's screens for the program on a terminal: the server-choice screen and the login dialog ask
// their questions on the console when the states show them; the rest behaves as without windows.
#include "app/client/EcransConnexionSansFenetre.h"
#include <memory>

namespace kol {

struct IVueEcranClient;
struct IVueEcranIdentification;
class TEcranClient;
class TEcranIdentification;

class TEcransConnexionConsole : public TEcransConnexionSansFenetre {
  KOL_CLASSE(TEcransConnexionConsole, TEcransConnexionSansFenetre)
public:
  // The questions on the process's terminal.
  explicit TEcransConnexionConsole(const TEmplacementsParametresClient& aEmplacements);
  // The questions through the given views.
  TEcransConnexionConsole(const TEmplacementsParametresClient& aEmplacements, std::unique_ptr<IVueEcranClient> aVueClient,
                          std::unique_ptr<IVueEcranIdentification> aVueIdentification);
  ~TEcransConnexionConsole() override;
  TEcransConnexionConsole(const TEcransConnexionConsole&) = delete;
  TEcransConnexionConsole& operator=(const TEcransConnexionConsole&) = delete;

  void AfficherEcranClient(bool aVisible) override;
  void AfficherIdentification(bool aVisible) override;
  void ActiverIdentification(bool aActif) override;
  void ActiverValiderIdentification(bool aActif) override;
};

} // namespace kol

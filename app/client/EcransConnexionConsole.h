#pragma once
// The connection road's screens for the program on a terminal: the server-choice screen and the login dialog ask
// their questions when the states show them, one turn at a time from the event loop; the rest behaves as without
// windows.
#include "app/client/EcnClient.h"
#include "app/client/EcransConnexionSansFenetre.h"
#include <memory>

class QTimer;

namespace kol {

struct IVueEcranIdentification;
struct TOptionsVueConsole;
class TConsole;
class TEcranIdentification;

class TEcransConnexionConsole : public TEcransConnexionSansFenetre, public virtual IEcranClient {
  KOL_CLASSE(TEcransConnexionConsole, TEcransConnexionSansFenetre)
  KOL_INTERFACES(TEcransConnexionSansFenetre, IEcranClient)
public:
  // The questions on the process's terminal.
  TEcransConnexionConsole(const TEmplacementsParametresClient& aEmplacements, const TOptionsVueConsole& aOptions);
  // The questions through the given views.
  TEcransConnexionConsole(const TReglagesEcranClient& aReglages, std::unique_ptr<IVueEcranClient> aVueClient,
                          std::unique_ptr<IVueEcranIdentification> aVueIdentification);
  ~TEcransConnexionConsole() override;
  TEcransConnexionConsole(const TEcransConnexionConsole&) = delete;
  TEcransConnexionConsole& operator=(const TEcransConnexionConsole&) = delete;

  // ---- IEcransConnexion ----
  void AfficherEcranClient(bool aVisible) override;
  void AfficherIdentification(bool aVisible) override;
  void ActiverIdentification(bool aActif) override;
  void ActiverValiderIdentification(bool aActif) override;

  // ---- IEcranClient ----
  bool GetParametresPoste() override;
  void SetParametresPoste(bool aValeur) override;
  uint8_t GetParametresPosteStockes() override;
  void SetParametresPosteStockes(uint8_t aValeur) override;

  TEcranClient& EcranClient() const { return *FEcranClient; }
  TEcranIdentification& Identification() const { return *FIdentification; }
  // One turn of the screen shown, if any is waiting for an answer; the event loop calls it.
  void Dialoguer();

private:
  void Planifier();

  std::unique_ptr<TConsole> FConsole;
  std::unique_ptr<IVueEcranClient> FVueClient;
  std::unique_ptr<IVueEcranIdentification> FVueIdentification;
  std::unique_ptr<TEcranClient> FEcranClient;
  std::unique_ptr<TEcranIdentification> FIdentification;
  std::unique_ptr<QTimer> FTimer;
};

} // namespace kol

#include "app/client/EcransConnexionConsole.h"
#include "app/client/EcnClient.h"
#include "app/client/EcnIdentification.h"

namespace kol {

TEcransConnexionConsole::TEcransConnexionConsole(const TEmplacementsParametresClient& aEmplacements)
    : TEcransConnexionConsole(aEmplacements, nullptr, nullptr)
{
}

TEcransConnexionConsole::TEcransConnexionConsole(const TEmplacementsParametresClient&,
                                                 std::unique_ptr<IVueEcranClient>,
                                                 std::unique_ptr<IVueEcranIdentification>)
{
}

TEcransConnexionConsole::~TEcransConnexionConsole() = default;

void TEcransConnexionConsole::AfficherEcranClient(bool aVisible)
{
  TEcransConnexionSansFenetre::AfficherEcranClient(aVisible);
}

void TEcransConnexionConsole::AfficherIdentification(bool aVisible)
{
  TEcransConnexionSansFenetre::AfficherIdentification(aVisible);
}

void TEcransConnexionConsole::ActiverIdentification(bool) {}

void TEcransConnexionConsole::ActiverValiderIdentification(bool) {}

} // namespace kol

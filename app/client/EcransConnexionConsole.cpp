#include "app/client/EcransConnexionConsole.h"
#include "app/client/EcnIdentification.h"
#include "app/client/VuesConsoleConnexion.h"
#include "core/object/ApplicationVarnholt.h"
#include <QLoggingCategory>
#include <QTimer>

namespace kol {

namespace {
Q_LOGGING_CATEGORY(EcransConsole, "kol.ecrans.console")
// Between two looks at the screens: short enough not to be felt, long enough not to spin.
constexpr int DelaiTour = 20;
} // namespace

TEcransConnexionConsole::TEcransConnexionConsole(const TEmplacementsParametresClient& aEmplacements,
                                                 const TOptionsVueConsole& aOptions)
    : FConsole(std::make_unique<TConsole>())
{
  FVueClient = std::make_unique<TVueConsoleEcranClient>(*FConsole, aOptions);
  FVueIdentification = std::make_unique<TVueConsoleIdentification>(*FConsole, aOptions);
  FEcranClient = std::make_unique<TEcranClient>(*FVueClient, TReglagesEcranClient{aEmplacements, {}, {}});
  FIdentification = std::make_unique<TEcranIdentification>(*FVueIdentification);
  FTimer = std::make_unique<QTimer>();
  FTimer->setInterval(DelaiTour);
  QObject::connect(FTimer.get(), &QTimer::timeout, FTimer.get(), [this] { Dialoguer(); });
}

TEcransConnexionConsole::TEcransConnexionConsole(const TReglagesEcranClient& aReglages,
                                                 std::unique_ptr<IVueEcranClient> aVueClient,
                                                 std::unique_ptr<IVueEcranIdentification> aVueIdentification)
    : FVueClient(std::move(aVueClient)), FVueIdentification(std::move(aVueIdentification))
{
  FEcranClient = std::make_unique<TEcranClient>(*FVueClient, aReglages);
  FIdentification = std::make_unique<TEcranIdentification>(*FVueIdentification);
  FTimer = std::make_unique<QTimer>();
  FTimer->setInterval(DelaiTour);
  QObject::connect(FTimer.get(), &QTimer::timeout, FTimer.get(), [this] { Dialoguer(); });
}

// The server table outlives the screen: the data module may still save it after this.
TEcransConnexionConsole::~TEcransConnexionConsole()
{
  FTimer->stop();
}

void TEcransConnexionConsole::AfficherEcranClient(bool aVisible)
{
  TEcransConnexionSansFenetre::AfficherEcranClient(aVisible);
  if (aVisible)
    FEcranClient->Afficher();
  else
    FEcranClient->Masquer();
  Planifier();
}

void TEcransConnexionConsole::AfficherIdentification(bool aVisible)
{
  TEcransConnexionSansFenetre::AfficherIdentification(aVisible);
  if (aVisible)
    FIdentification->Afficher();
  else
    FIdentification->Masquer();
  Planifier();
}

void TEcransConnexionConsole::ActiverIdentification(bool aActif)
{
  FIdentification->Activer(aActif);
  Planifier();
}

void TEcransConnexionConsole::ActiverValiderIdentification(bool aActif)
{
  FIdentification->ActiverValider(aActif);
  Planifier();
}

bool TEcransConnexionConsole::GetParametresPoste()
{
  return ParametresPoste;
}

void TEcransConnexionConsole::SetParametresPoste(bool aValeur)
{
  ParametresPoste = aValeur;
}

uint8_t TEcransConnexionConsole::GetParametresPosteStockes()
{
  return ParametresPosteStockes;
}

void TEcransConnexionConsole::SetParametresPosteStockes(uint8_t aValeur)
{
  ParametresPosteStockes = aValeur;
}

// The questions are asked from the event loop, never inside a state's transition that showed the screen.
void TEcransConnexionConsole::Planifier()
{
  const bool attente = FIdentification->Visible() || FEcranClient->Visible();
  if (attente && !FTimer->isActive()) FTimer->start();
  if (!attente) FTimer->stop();
}

void TEcransConnexionConsole::Dialoguer()
{
  // Nothing crosses the event loop.
  try {
    if (FIdentification->PeutValider())
      FIdentification->Dialoguer();
    else if (FEcranClient->PretADialoguer())
      FEcranClient->Dialoguer();
  } catch (const std::exception& e) {
    if (InstanceApplicationAssignee())
      GetInstanceApplication()->GererException(e);
    else
      qCWarning(EcransConsole) << e.what();
  }
  Planifier();
}

} // namespace kol

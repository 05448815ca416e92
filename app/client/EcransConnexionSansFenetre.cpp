#include "app/client/EcransConnexionSansFenetre.h"
#include "core/object/ListeNetBases.h"
#include "net/base/NetBase.h"
#include <QEventLoop>
#include <QLoggingCategory>
#include <QScopeGuard>

namespace kol {

namespace {
Q_LOGGING_CATEGORY(EcransSansFenetre, "kol.ecrans")
} // namespace

TEcransConnexionSansFenetre::TEcransConnexionSansFenetre() : TObjetInterfacable(true) {}

void TEcransConnexionSansFenetre::RestaurerApplication()
{
  qCInfo(EcransSansFenetre) << "application restaurée";
}

void TEcransConnexionSansFenetre::AfficherEcranPrincipal(bool aVisible)
{
  qCInfo(EcransSansFenetre) << "écran principal" << (aVisible ? "affiché" : "masqué");
}

void TEcransConnexionSansFenetre::ActiverEcranPrincipal(bool aActif)
{
  FEcranPrincipalActif = aActif;
}

void TEcransConnexionSansFenetre::AfficherEcranClient(bool aVisible)
{
  qCInfo(EcransSansFenetre) << "choix du serveur" << (aVisible ? "affiché" : "masqué");
}

void TEcransConnexionSansFenetre::AfficherIdentification(bool aVisible)
{
  qCInfo(EcransSansFenetre) << "identification" << (aVisible ? "affichée" : "masquée");
}

// The answer comes through the event loop, as it would to the modal window.
void TEcransConnexionSansFenetre::AttendreModeExclusif(const QString& aTexte)
{
  qCInfo(EcransSansFenetre).noquote() << "attente :" << aTexte;
  FAttenteFermee = false;
  QEventLoop boucle;
  FAttente = &boucle;
  const auto oublier = qScopeGuard([&] { FAttente = nullptr; });
  if (!FAttenteFermee) boucle.exec();
}

void TEcransConnexionSansFenetre::FermerAttenteModeExclusif()
{
  FAttenteFermee = true;
  if (FAttente) FAttente->quit();
}

// Without a window to show it in, the base on screen is the current one: it is closed and freed.
void TEcransConnexionSansFenetre::FermerBaseDansInterface()
{
  const int32_t numero = GetNumeroBaseCourante();
  if (!listenetbases::EstNetBaseAssignee(numero)) return;
  qCInfo(EcransSansFenetre) << "base fermée";
  try {
    if (auto* base = dynamic_cast<TNetBase*>(listenetbases::NetBaseNumero(numero)))
      if (base->EstChargee()) base->FermerBase();
  } catch (const Exception& e) {
    // Closed all the same; only what it sent back to the server is lost.
    qCWarning(EcransSansFenetre).noquote() << e.Message();
  }
  listenetbases::LibererNetBase(numero);
}

} // namespace kol

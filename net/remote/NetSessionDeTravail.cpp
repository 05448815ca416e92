#include "net/remote/NetSessionDeTravail.h"

namespace kol {

TNetSessionDeTravail::TNetSessionDeTravail(TMulticastEventsManager* gestionnaire, TObject* proprietaire,
                                           IInterface* interfaceProprietaire)
    : TObjetInterfacable(true), FGestionnaire(gestionnaire), FProprietaire(proprietaire),
      FInterfaceProprietaire(interfaceProprietaire)
{}

void TNetSessionDeTravail::Notifier()
{
  if (FGestionnaire) FGestionnaire->Event<TSessionDeTravailChangeEvent>()(static_cast<ISessionDeTravail*>(this));
}

void TNetSessionDeTravail::Demarrer()
{
  if (FDemarree || !PeutDemarrer()) return;
  FDemarree = true;
  Notifier();
}

void TNetSessionDeTravail::Terminer()
{
  if (!FDemarree) return;
  FDemarree = false;
  Notifier();
}

} // namespace kol

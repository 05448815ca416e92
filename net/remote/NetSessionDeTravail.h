#pragma once
// The work session of a base: it starts at the first change made through a network table and ends when the base is
// saved; both moments are announced through a multicast event.
#include "core/object/Evenements.h"

namespace kol {

struct ISessionDeTravail : virtual IInterface {
  KOL_IID("{D172C03C-B11A-4BAB-88AC-780A29941694}");
  virtual void Terminer() = 0;
  virtual void Demarrer() = 0;
  virtual bool Demarree() = 0;

protected:
  ~ISessionDeTravail() = default;
};

KOL_EVENEMENT(TSessionDeTravailChangeEvent, void(ISessionDeTravail* ASession))

class TNetSessionDeTravail : public TObjetInterfacable, public virtual ISessionDeTravail {
  KOL_CLASSE(TNetSessionDeTravail, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ISessionDeTravail)
  // The events manager is not owned; the event is made there on first use.
  TNetSessionDeTravail(TMulticastEventsManager* gestionnaire, TObject* proprietaire, IInterface* interfaceProprietaire);

  // Starts when not started and the start permission answers true, then fires the event.
  void Demarrer() override;
  // Ends when started, then fires the event.
  void Terminer() override;
  bool Demarree() override { return FDemarree; }
  // False here: a product's session class decides.
  virtual bool PeutDemarrer() { return false; }

  TObject* Proprietaire() const { return FProprietaire; }
  IInterface* InterfaceProprietaire() const { return FInterfaceProprietaire; }

private:
  void Notifier();
  TMulticastEventsManager* FGestionnaire;
  bool FDemarree = false;
  TObject* FProprietaire;
  IInterface* FInterfaceProprietaire; // not counted: the owner outlives its session
};

// The product's session: sessions are tracked.
class TKolSessionDeTravail : public TNetSessionDeTravail {
  KOL_CLASSE(TKolSessionDeTravail, TNetSessionDeTravail)
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutDemarrer() override { return true; }
};

} // namespace kol

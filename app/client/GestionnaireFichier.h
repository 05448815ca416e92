#pragma once
// The manager of a base opened from a file: it opens the file into its net base, saves the base under another name
// and brings the screens up to date once a base is loaded. The client's manager adds the product's rules.
#include "core/object/Objet.h"
#include "net/base/NetBaseInterfaces.h"
#include <QString>

namespace kol {

class TNetBase;

class TGestionnaireFichier {
public:
  // AInterface: what the manager reports to on screen (nil without one).
  TGestionnaireFichier(const QString& ANomFichier, TNetBase* ANetBase, IPtr<IInterface> AInterface);
  virtual ~TGestionnaireFichier();
  TGestionnaireFichier(const TGestionnaireFichier&) = delete;
  TGestionnaireFichier& operator=(const TGestionnaireFichier&) = delete;

  // Opens the file into the net base, read-only or read-write; a failure raises.
  virtual void Ouvrir(bool ALectureSeule, const QString& ANomFichier);
  // Saves the base under a name the user chooses, ANomPropose offered first; false when nothing was saved.
  virtual bool EnregistrerLaBaseSous(const QString& ANomPropose);
  // Once a base is loaded: what the screens show of it.
  virtual void MAJApresChargementDeBase();

  TNetBase* NetBase() const { return FNetBase; }
  const QString& NomFichier() const { return FNomFichier; }
  IInterface* Interface() const { return FInterface.get(); }

private:
  QString FNomFichier;
  TNetBase* FNetBase;
  IPtr<IInterface> FInterface;
};

// Makes the manager of a base file; the client's is registered under IInstanciateurGestionnaireFichier.
class TInstanciateurGestionnaireFichier : public TObjetInterfacable, public virtual IInstanciateurGestionnaireFichier {
  KOL_CLASSE(TInstanciateurGestionnaireFichier, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IInstanciateurGestionnaireFichier)
  TInstanciateurGestionnaireFichier() : TObjetInterfacable(true) {}
  virtual std::unique_ptr<TGestionnaireFichier> Creer(const QString& ANomFichier, TNetBase* ANetBase,
                                                      IPtr<IInterface> AInterface);
};

// The manager the registered instanciator makes; nil when none is registered.
std::unique_ptr<TGestionnaireFichier> CreerGestionnaireFichier(const QString& ANomFichier, TNetBase* ANetBase,
                                                               IPtr<IInterface> AInterface);

} // namespace kol

#pragma once
// The client's instanciators reached through the extension registry: the base-file manager's, and that of the
// graphic objects the connection screens embed.
#include "app/client/GestionnaireFichier.h"

namespace kol {

// Makes the client's base-file manager.
class TInstanciateurGestionnaireFichierClients : public TInstanciateurGestionnaireFichier {
  KOL_CLASSE(TInstanciateurGestionnaireFichierClients, TInstanciateurGestionnaireFichier)
  using TInstanciateurGestionnaireFichier::TInstanciateurGestionnaireFichier;
  std::unique_ptr<TGestionnaireFichier> Creer(const QString& ANomFichier, TNetBase* ANetBase,
                                              IPtr<IInterface> AInterface) override;
};

struct IInstanciateursObjetGraphiqueClient : virtual IInterface {
  KOL_IID("{D461622B-20DF-4946-A212-9EB39ABC53F1}");
  // The frame of previous-years bases on that parent, bound to the parent's refresh; nil without windows.
  virtual IPtr<IInterface> CreerFrameBasesAnneesPrecedentes(TObject* AParent, uint16_t AOptions) = 0;

protected:
  ~IInstanciateursObjetGraphiqueClient() = default;
};

class TInstanciateursObjetGraphiqueClient : public TObjetInterfacable,
                                            public virtual IInstanciateursObjetGraphiqueClient {
  KOL_CLASSE(TInstanciateursObjetGraphiqueClient, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IInstanciateursObjetGraphiqueClient)
  TInstanciateursObjetGraphiqueClient() : TObjetInterfacable(true) {}
  IPtr<IInterface> CreerFrameBasesAnneesPrecedentes(TObject*, uint16_t) override { return {}; }
};

} // namespace kol

#pragma once
// The screens of the connection road when the program runs without windows: each call journals what would be
// shown, no window is ever open, and nothing has to be closed but the current base.
#include "app/client/FicheNetClient.h"
#include "app/client/InterfacesEtatsClient.h"

class QEventLoop;

namespace kol {

class TEcransConnexionSansFenetre : public TObjetInterfacable,
                                    public virtual IEcransConnexion,
                                    public virtual IEcransFicheNetClient,
                                    public virtual IGestionnaireFichierClient {
  KOL_CLASSE(TEcransConnexionSansFenetre, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IEcransConnexion, IEcransFicheNetClient, IGestionnaireFichierClient)
public:
  TEcransConnexionSansFenetre();

  // ---- IEcransConnexion ----
  void RestaurerApplication() override;
  void AfficherEcranPrincipal(bool aVisible) override;
  void ActiverEcranPrincipal(bool aActif) override;
  bool EcranPrincipalActif() override { return FEcranPrincipalActif; }
  void AfficherEcranClient(bool aVisible) override;
  void AfficherIdentification(bool aVisible) override;
  void ActiverIdentification(bool) override {}
  void ActiverValiderIdentification(bool) override {}
  bool DemanderFinSaisieEnCours(bool) override { return false; }
  bool FermerFenetresSecondaires(TypeFenetreReference) override { return false; }
  int32_t NombreSousEntreesMenuEcranClient(const QString&) override { return 0; }
  void AfficherMenuEcranClient(const QString&, bool) override {}
  // Nothing is composed, so nothing is ever to build.
  bool CompositionCouranteConstruite() override { return true; }
  void RafraichirEcranPrincipal() override {}

  // ---- IEcransFicheNetClient ----
  // No waiting window.
  IPtr<IProgression> CreerProgression(uint8_t) override { return {}; }
  void AttendreModeExclusif(const QString& aTexte) override;
  void FermerAttenteModeExclusif() override;
  bool SortirDesSaisiesEnCours() override { return false; }
  bool FermerFenetresSecondaires() override { return false; }
  void RafraichirAffichages() override {}
  void RafraichirAdministrationUtilisateurs() override {}
  void FermerBaseDansInterface() override;
  void RestaurerFenetrePrincipale() override {}

private:
  bool FEcranPrincipalActif = false;
  bool FAttenteFermee = true;
  // The running wait, not owned.
  QEventLoop* FAttente = nullptr;
};

} // namespace kol

#pragma once
// What the connection states ask of the parts of the client that are not theirs: the windows, what the TCP data
// module does beyond IGestionClient, the base-file manager, the warnings of the last import, the news service, and
// the client net base's helpers (current server profile, tables kept apart, downloaders and instanciators). Each is
// fetched from the extension registry at each use (the data module's part from the data module itself); a state
// skips what is not there.
#include "app/client/InterfacesConnexion.h"
#include <QStringList>

namespace kol {

class TNetBase;
struct IGestionCacheNetBase;

// The window kept when the secondary windows are asked to close.
enum class TypeFenetreReference : uint8_t { EcranClient, EcranPrincipal };

// The main window, the server-choice screen and the login dialog.
struct IEcransConnexion : virtual IInterface {
  KOL_IID("{CA2F79CE-16CC-480C-92BA-3FE52B7F5B9F}");
  // Un-minimises the application.
  virtual void RestaurerApplication() = 0;
  virtual void AfficherEcranPrincipal(bool aVisible) = 0;
  virtual void ActiverEcranPrincipal(bool aActif) = 0;
  virtual bool EcranPrincipalActif() = 0;
  // The server-choice screen.
  virtual void AfficherEcranClient(bool aVisible) = 0;
  // The login dialog and its "Valider" button.
  virtual void AfficherIdentification(bool aVisible) = 0;
  virtual void ActiverIdentification(bool aActif) = 0;
  virtual void ActiverValiderIdentification(bool aActif) = 0;
  // Ends an in-place entry, saving it when asked; true when one was open.
  virtual bool DemanderFinSaisieEnCours(bool aEnregistrer) = 0;
  // Asks every secondary window but the reference one to close; true when at least one had to be asked.
  virtual bool FermerFenetresSecondaires(TypeFenetreReference aReference) = 0;
  // The server-choice screen's menu: the sub-entries of an entry, a menu shown or hidden.
  virtual int32_t NombreSousEntreesMenuEcranClient(const QString& aEntree) = 0;
  virtual void AfficherMenuEcranClient(const QString& aMenu, bool aVisible) = 0;
  // Whether the display engine's current composition is built.
  virtual bool CompositionCouranteConstruite() = 0;
  // The main window's toolbar and command panel, then the menus.
  virtual void RafraichirEcranPrincipal() = 0;

protected:
  ~IEcransConnexion() = default;
};

// What the states ask of the TCP data module beyond IGestionClient; the data module answers it itself.
struct IModuleDonneesClient : virtual IInterface {
  KOL_IID("{E7ABDD60-5C4D-441C-AEEB-FCD50033F208}");
  // The base identifier that the server announced.
  virtual QString IdentifiantBase() = 0;
  // The logout message becomes the inactivity one.
  virtual void DefinirMessageInactivite() = 0;
  virtual void AfficherMessageDeconnexionEnAttente() = 0;
  virtual void Deloguer() = 0;
  // Reads the base into the net base; the net base comes back nil when the loading failed and freed it.
  virtual bool ChargerBase(TNetBase*& aNetBase, const IPtr<ITelechargeurNetBase>& aTelechargeur,
                           uint8_t aGenreBase) = 0;

protected:
  ~IModuleDonneesClient() = default;
};

// Closes the base on screen without asking.
struct IGestionnaireFichierClient : virtual IInterface {
  KOL_IID("{456019B0-90B9-459A-9524-4775B9E078CD}");
  virtual void FermerBaseDansInterface() = 0;

protected:
  ~IGestionnaireFichierClient() = default;
};

// The warnings recorded by the last import from a sibling timetabling product.
struct IAvertissementsImport : virtual IInterface {
  KOL_IID("{6AE6497B-6000-414C-8473-C992744FAD59}");
  // Shows them the first time only in a run.
  virtual void AfficherAvertissementsDernierImport() = 0;

protected:
  ~IAvertissementsImport() = default;
};

// The news service.
struct IGestionInfosDynamiques : virtual IInterface {
  KOL_IID("{FA376316-A754-4276-BD17-03B8FF9E28D9}");
  virtual int32_t ModeAffichage() = 0;
  virtual void AfficherInfos(const std::vector<uint8_t>& aGenres, bool aForcer) = 0;
  // Builds its entries in place of the menu entry, for a situation with or without a loaded base.
  virtual void ConstruireMenusDynamiques(const QString& aEntree, bool aBaseChargee, bool aDetruire) = 0;

protected:
  ~IGestionInfosDynamiques() = default;
};

// The client net base's helpers.
struct IOutilsBasesClient : virtual IInterface {
  KOL_IID("{FF22A292-53FE-4DCD-814E-092F1C9C5B98}");
  // The profile of that ident in the users base's server profiles becomes the current server profile.
  virtual void DefinirProfilServeurCourant(uint32_t aIdent) = 0;
  // The tables that the net base keeps apart for a connection mode.
  virtual QStringList NomsTablesAPart(uint8_t aModeDeLogin) = 0;
  virtual IPtr<ITelechargeurNetBase> CreerTelechargeurServeurPublie(const IPtr<IGestionCacheNetBase>& aCache,
                                                                    const QStringList& aTablesAPart,
                                                                    const QString& aIdentifiantBase) = 0;
  // An instanciator of that kind of base (1 to 4).
  virtual IPtr<IInstanciateurBase> CreerInstanciateurBaseClient(uint8_t aGenreBase) = 0;
  // An archive (3) or a backup (4), through the stream-transfer service.
  virtual IPtr<ITelechargeurNetBase> CreerTelechargeurArchive(const QString& aIdentifiant, uint8_t aGenreBase) = 0;

protected:
  ~IOutilsBasesClient() = default;
};

} // namespace kol

#pragma once
// The client net base's helpers as the connection states reach them: the current server profile, the tables kept
// apart by connection mode, the published-base and archive downloaders, and an instanciator for each kind of base.
#include "app/client/InstanciateurBaseClient.h"
#include "app/client/InterfacesEtatsClient.h"

namespace kol {

class TOutilsBasesClient : public TObjetInterfacable, public virtual IOutilsBasesClient {
  KOL_CLASSE(TOutilsBasesClient, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IOutilsBasesClient)
public:
  // The program's net bases and service lists, which every instanciator made here is given.
  TOutilsBasesClient(TInstanciateurBaseClient::TFabriqueNetBase AFabriqueNetBase,
                     TInstanciateurBaseClient::TFabriqueProxies AFabriqueLocaux,
                     TInstanciateurBaseClient::TFabriqueProxies AFabriqueDistants);

  // ---- IOutilsBasesClient ----
  // An ident the users base does not know leaves no current profile.
  void DefinirProfilServeurCourant(uint32_t AIdent) override;
  QStringList NomsTablesAPart(uint8_t AModeDeLogin) override;
  IPtr<ITelechargeurNetBase> CreerTelechargeurServeurPublie(const IPtr<IGestionCacheNetBase>& ACache,
                                                            const QStringList& ATablesAPart,
                                                            const QString& AIdentifiantBase) override;
  // Nil for a kind outside 1 to 4.
  IPtr<IInstanciateurBase> CreerInstanciateurBaseClient(uint8_t AGenreBase) override;
  // Nil for a kind other than an archive or a backup.
  IPtr<ITelechargeurNetBase> CreerTelechargeurArchive(const QString& AIdentifiant, uint8_t AGenreBase) override;

  // The article number of the current profile in the users base's server profiles (0: none), and its ident.
  uint32_t NumeroProfilServeurCourant() const { return FNumeroProfilServeurCourant; }
  uint32_t IdentProfilServeurCourant() const;

private:
  TInstanciateurBaseClient::TFabriqueNetBase FFabriqueNetBase;
  TInstanciateurBaseClient::TFabriqueProxies FFabriqueLocaux;
  TInstanciateurBaseClient::TFabriqueProxies FFabriqueDistants;
  uint32_t FNumeroProfilServeurCourant = 0;
};

} // namespace kol

#include "app/client/OutilsBasesClient.h"
#include "app/client/KolNetBaseClient.h"
#include "app/client/TelechargeursNetBase.h"
#include "core/object/Extensions.h"
#include "net/base/GestionCacheNetBase.h"
#include "net/client/I_GestionBaseUtilisateurs.h"
#include "net/client/TableUTI_ProfilServeur.h"
#include "net/files/InfosTransfert.h"

namespace kol {

TOutilsBasesClient::TOutilsBasesClient(TInstanciateurBaseClient::TFabriqueNetBase AFabriqueNetBase,
                                       TInstanciateurBaseClient::TFabriqueProxies AFabriqueLocaux,
                                       TInstanciateurBaseClient::TFabriqueProxies AFabriqueDistants)
    : TObjetInterfacable(true), FFabriqueNetBase(std::move(AFabriqueNetBase)),
      FFabriqueLocaux(std::move(AFabriqueLocaux)), FFabriqueDistants(std::move(AFabriqueDistants))
{
}

void TOutilsBasesClient::DefinirProfilServeurCourant(uint32_t AIdent)
{
  TXiProfilServeur* profils = TableProfilsServeur();
  FNumeroProfilServeurCourant = profils && AIdent != 0 ? profils->NumeroParIdent(AIdent) : 0;
}

uint32_t TOutilsBasesClient::IdentProfilServeurCourant() const
{
  TXiProfilServeur* profils = TableProfilsServeur();
  return profils && FNumeroProfilServeurCourant != 0 ? profils->IdentParNumero(FNumeroProfilServeurCourant) : 0;
}

QStringList TOutilsBasesClient::NomsTablesAPart(uint8_t AModeDeLogin)
{
  return TKolNetBaseClient::NomsTablesAPart(AModeDeLogin);
}

IPtr<ITelechargeurNetBase> TOutilsBasesClient::CreerTelechargeurServeurPublie(const IPtr<IGestionCacheNetBase>& ACache,
                                                                              const QStringList& ATablesAPart,
                                                                              const QString& AIdentifiantBase)
{
  return NouvelleInterface<ITelechargeurNetBase, TTelechargeurNetBaseServeurPublie>(ACache, AIdentifiantBase,
                                                                                    ATablesAPart);
}

IPtr<IInstanciateurBase> TOutilsBasesClient::CreerInstanciateurBaseClient(uint8_t AGenreBase)
{
  if (AGenreBase < uint8_t(TypeGenreBaseDemandee::GBD_BasePubliee) ||
      AGenreBase > uint8_t(TypeGenreBaseDemandee::GBD_BaseSauvegarde))
    return {};
  return NouvelleInterface<IInstanciateurBase, TInstanciateurBaseClient>(
      TypeGenreBaseDemandee(AGenreBase), FFabriqueNetBase, FFabriqueLocaux, FFabriqueDistants);
}

IPtr<ITelechargeurNetBase> TOutilsBasesClient::CreerTelechargeurArchive(const QString& AIdentifiant,
                                                                        uint8_t AGenreBase)
{
  const auto genre = TypeGenreBaseDemandee(AGenreBase);
  if (genre != TypeGenreBaseDemandee::GBD_BaseArchive && genre != TypeGenreBaseDemandee::GBD_BaseSauvegarde)
    return {};
  return NouvelleInterface<ITelechargeurNetBase, TTelechargeurNetBaseArchivee>(
      GetExtensionDe<IGestionnaireTransfertFluxClient>(), AIdentifiant, genre);
}

} // namespace kol

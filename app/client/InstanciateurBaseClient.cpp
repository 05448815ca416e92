#include "app/client/InstanciateurBaseClient.h"
#include "app/client/CompactageNetBase.h"
#include "app/client/ConfigurationFichierExterneKol.h"
#include "app/client/GestionCacheNetBaseClient.h"
#include "app/client/ServiceFichierExterneKolPourNettoyage.h"
#include "data/tables/TableCP_FichierExterne.h"
#include "app/client/KolFormattersKolVane.h"
#include "app/client/KolNetBaseClient.h"
#include "app/client/NetFichierParametresKOL.h"
#include "app/client/ProxiesServicesKol.h"
#include "core/object/ApplicationVarnholt.h"
#include "core/object/Extensions.h"
#include "core/serial/ProxyServiceInvocable.h"
#include "data/base/BaseXiKol.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/remote/InterlocuteurReseau.h"

namespace kol {

const std::array<TGUID, 6>& ServicesServeurKolvane()
{
  static const std::array<TGUID, 6> services = {
      GuidDe("{4F8719F6-7C34-4F8E-B097-EB615D057844}"), // IServiceDocumentJointServeur
      GuidDe("{D1555D58-98A6-4BD8-B06E-5C88F04C5DCF}"), // IServiceLettreEnvoyeeServeur
      GuidDe("{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}"), // IServiceLettreTypeServeur
      GuidDe("{A4D39E23-AD3A-46A9-8BC2-BF6F5A6B0DC4}"), // IServicePhotosServeur
      GuidDe("{6D5F131D-E33B-4018-9F32-5431269AEBF5}"),
      GuidDe("{75320013-4E5E-4F36-BE48-93EEA57B1E09}"), // IServiceInternetCategorieServeur
  };
  return services;
}

const std::array<TGUID, 3>& ServicesLocauxSurListeDistante()
{
  static const std::array<TGUID, 3> services = {
      GuidDe("{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}"), // IServiceIntegriteEtablissement
      GuidDe("{FB24387D-7F20-4B21-8861-585EA78C2DFC}"), // IServiceIntegriteDiscipline
      GuidDe("{556EE6EB-DBEB-4F32-9FEF-FB53F8F9E933}"), // IServiceLettreEnvoyeeLocal
  };
  return services;
}

TInstanciateurBaseClient::TInstanciateurBaseClient(TypeGenreBaseDemandee AGenreBase, TFabriqueNetBase AFabriqueNetBase,
                                                   TFabriqueProxies AFabriqueLocaux, TFabriqueProxies AFabriqueDistants)
    : TCustomInstanciateurBase(nullptr, true), FGenreBase(AGenreBase), FFabriqueNetBase(std::move(AFabriqueNetBase)),
      FFabriqueLocaux(std::move(AFabriqueLocaux)), FFabriqueDistants(std::move(AFabriqueDistants))
{}

void TInstanciateurBaseClient::Instancier(int32_t ANumero, Possede<TObject>& ABaseXi, Possede<TObject>& ANetBase)
{
  ABaseXi.reset();
  ANetBase.reset();
  std::unique_ptr<TBaseXiKol> baseXi = TBaseXi::Creer<TBaseXiKol>(ANumero);
  Possede<TNetBase> netBase = NouvelleNetBase(ANumero, baseXi.get());
  if (netBase) {
    netBase->SetGestionnaireConversion(NouvelleInterface<IGestionnaireConversion, TCompactageNetBase>());
    if (auto* client = dynamic_cast<TKolNetBaseClient*>(netBase.get())) {
      client->AbonnerEvenementsNetBase();
      client->GenreBase = FGenreBase;
    }
    if (FGenreBase == TypeGenreBaseDemandee::GBD_BasePubliee && ANumero == 0) {
      IPtr<IGestionCacheNetBase> cache = GetExtensionDe<IGestionCacheNetBase>();
      if (auto* client = dynamic_cast<TGestionCacheNetBaseClient*>(cache.get()))
        client->SurveillerNetBase(netBase.get());
    }
    Services(netBase.get());
  }
  if (baseXi->XiFichierExterne)
    baseXi->XiFichierExterne->SetInstanciateurConfiguration(
        NouvelleInterface<IInstanciateurConfigurationFichierExterne, TInstanciateurConfigurationFichierExterneKol>(
            baseXi.get()));
  ABaseXi.reset(baseXi.release());
  ANetBase.reset(netBase.release());
}

Possede<TNetBase> TInstanciateurBaseClient::NouvelleNetBase(int32_t ANumero, TBaseXiKol* ABaseXi)
{
  if (FFabriqueNetBase) return FFabriqueNetBase(ANumero, ABaseXi, *this);
  TMulticastEventsManager* evenements =
      InstanceApplicationAssignee() ? GetInstanceApplication()->GestionnaireEvenements() : nullptr;
  return Possede<TNetBase>(Nouveau<TKolNetBaseClient>(
      ANumero, ClasseSessionDeTravail<TKolSessionDeTravailClient>(), ClasseNetFichier<TNetFichierParametresKOL>(),
      evenements, IPtr<IPersonnalisationNetBase>(static_cast<IPersonnalisationNetBase*>(this)), nullptr, 0u, ABaseXi));
}

void TInstanciateurBaseClient::GetIdentificateurFichiers(IPtr<IIdentificateurFichiers>& AIdentificateur)
{
  AIdentificateur = NouvelleInterface<IIdentificateurFichiers, TIdentificateurFichiers>(
      NouvelleInterface<IListeNetFormatterClass, TListeNetFormatterClassKolVane>(), TypeProduitVarnholt::PVH_KOLVANE);
}

IPtr<IInterlocuteur> TInstanciateurBaseClient::Interlocuteur()
{
  IPtr<IInterlocuteur> interlocuteur;
  if (IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs())
    gestionnaire->Chercher(1, interlocuteur);
  return interlocuteur;
}

TObject* TInstanciateurBaseClient::GetNetBasePubliee()
{
  return FGenreBase == TypeGenreBaseDemandee::GBD_BasePubliee ? listenetbases::NetBaseNumero(0) : nullptr;
}

std::unique_ptr<TListeProxiesServicesInvocables> TInstanciateurBaseClient::NouveauxLocaux(TNetBase* ANetBase)
{
  if (FFabriqueLocaux) return FFabriqueLocaux(ANetBase);
  return std::make_unique<TProxiesServicesLocauxKol>(ANetBase->BaseXi(), ANetBase);
}

std::unique_ptr<TListeProxiesServicesInvocables> TInstanciateurBaseClient::NouveauxDistants(TNetBase* ANetBase)
{
  if (FFabriqueDistants) return FFabriqueDistants(ANetBase);
  return std::make_unique<TProxiesServicesDistantsClientKOL>(Interlocuteur().get(), ANetBase, ANetBase->BaseXi());
}

void TInstanciateurBaseClient::TablesCreees(TNetBase* ANetBase)
{
  if (ANetBase && (ANetBase->NumeroBase() != 0 || FGenreBase != TypeGenreBaseDemandee::GBD_BasePubliee))
    ANetBase->SetProxiesLocaux(NouveauxLocaux(ANetBase).release());
}

void TInstanciateurBaseClient::BaseLiberee(TNetBase* ANetBase)
{
  TCustomInstanciateurBase::BaseLiberee(ANetBase);
  if (ANetBase && ANetBase->NumeroBase() == 0) SignalerDechargementBase();
}

void TInstanciateurBaseClient::RecenserNettoyageFichiersExternes(TListeProxiesServicesInvocables& ALocaux,
                                                                 TNetBase* ANetBase)
{
  auto* base = dynamic_cast<TBaseXiBri*>(ANetBase->BaseXi());
  if (!base || !base->XiFichierExterne) return;
  auto* service =
      Nouveau<TServiceFichierExterneKolPourNettoyage>(base->XiFichierExterne, static_cast<IControleBase*>(ANetBase));
  const IPtr<IInterface> garde(service->AsIInterface());
  service->RecenserInterfaces(ALocaux);
}

void TInstanciateurBaseClient::Services(TNetBase* ANetBase)
{
  std::unique_ptr<TListeProxiesServicesInvocables> locaux = NouveauxLocaux(ANetBase);
  if (FGenreBase != TypeGenreBaseDemandee::GBD_BasePubliee) {
    for (const TGUID& service : ServicesServeurKolvane()) locaux->Recenser(service, nullptr);
    ANetBase->SetProxiesLocaux(locaux.release());
    return;
  }
  std::unique_ptr<TListeProxiesServicesInvocables> distants = NouveauxDistants(ANetBase);
  if (ANetBase->NumeroBase() == 0) RecenserNettoyageFichiersExternes(*locaux, ANetBase);
  for (const TGUID& service : ServicesServeurKolvane()) {
    IPtr<IProxyServiceInvocable> proxy;
    if (distants->ProxyRecense(service)) distants->Proxy(service, proxy);
    locaux->Recenser(service, proxy.get());
  }
  for (const TGUID& service : ServicesLocauxSurListeDistante()) {
    if (!locaux->ProxyRecense(service)) continue;
    IPtr<IProxyServiceInvocable> proxy;
    locaux->Proxy(service, proxy);
    distants->Recenser(service, proxy.get());
  }
  ANetBase->SetProxiesClients(distants.release());
  ANetBase->SetProxiesLocaux(locaux.release());
}

} // namespace kol

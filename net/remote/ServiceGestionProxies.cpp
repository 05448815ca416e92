#include "net/remote/ServiceGestionProxies.h"
#include "net/remote/ProxyGeneriqueServiceInvocable.h"

namespace kol {

void RecupererProxiesDistants(TListeProxiesServicesInvocables& liste, IInvocateurService* invocateur)
{
  IPtr<IProxyServiceInvocable> proxy(TProxyAutoServiceInvocable::Pour<IServiceGestionProxies>());
  proxy->SetGUIDService(IServiceGestionProxies::IID);
  proxy->SetInvocateur(invocateur);
  IPtr<IServiceGestionProxies> service = Supports<IServiceGestionProxies>(proxy);
  TypeTableauProxies proxies;
  IPtr<IGestionDonneesAnnexes> gestion;
  service->RecupererProxies(invocateur->GetTypesClient(), proxies, gestion);
  for (const auto& p : proxies) {
    if (!p) continue;
    p->SetInvocateur(invocateur);
    TGUID guid;
    p->GetGUIDService(guid);
    liste.Recenser(guid, p.get());
  }
  invocateur->SetGestionDonneesAnnexes(gestion.get());
}

void InitialiserServiceGestionProxies()
{
  RecenserInterfaceDistante(IServiceGestionProxies::DeclarationDistante());
}

} // namespace kol

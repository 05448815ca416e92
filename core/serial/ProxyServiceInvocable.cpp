#include "core/serial/ProxyServiceInvocable.h"
#include <QScopeGuard>
#include "core/object/Sources.h"
#include "core/object/Format.h"

namespace kol {

KOL_RS(ProxyServiceInvocable_RS_ProxyIntrouvable_S, u"Service non recensé %s");
KOL_RS(ProxyServiceInvocable_RS_InterfaceNonSupportee, u"Interface non supportée");

// TProxyServiceInvocable

void TProxyServiceInvocable::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Write(FGUIDService);
}

void TProxyServiceInvocable::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Read(FGUIDService);
}

void TProxyServiceInvocable::TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->OuvrirBlocEcriture(QStringLiteral("Classe"));
  formatter->Write(ClassName());
  formatter->FermerBlocEcriture();
  formatter->OuvrirBlocEcriture(QStringLiteral("Service"));
  formatter->Write(FGUIDService);
  formatter->FermerBlocEcriture();
}

// TListeProxiesServicesInvocables

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables() : FIdentifiantReseau(NouveauGuid()) {}

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables(const TGUID& identifiantReseau)
    : FIdentifiantReseau(identifiantReseau)
{}

TListeProxiesServicesInvocables::~TListeProxiesServicesInvocables()
{
  Vider();
}

bool TListeProxiesServicesInvocables::ProxyRecense(const TGUID& service) const
{
  return FProxies.count(service) != 0;
}

void TListeProxiesServicesInvocables::Proxy(const TGUID& service, IPtr<IProxyServiceInvocable>& proxy) const
{
  auto it = FProxies.find(service);
  if (it == FProxies.end())
    throw Exception(Format(ProxyServiceInvocable_RS_ProxyIntrouvable_S, {GuidEnTexte(service)}));
  proxy = it->second;
}

void TListeProxiesServicesInvocables::Recenser(const TGUID& service, IProxyServiceInvocable* proxy)
{
  IPtr<IProxyServiceInvocable> ancien;
  auto it = FProxies.find(service);
  if (it != FProxies.end()) ancien = std::move(it->second);
  if (proxy)
    FProxies[service] = IPtr<IProxyServiceInvocable>(proxy);
  else if (it != FProxies.end())
    FProxies.erase(it);
  // The former proxy, and the service it holds, go only once the list is consistent again.
  ancien.reset();
}

void TListeProxiesServicesInvocables::GetService(const TGUID& service, IPtr<IInterface>& intf) const
{
  IPtr<IProxyServiceInvocable> proxy;
  Proxy(service, proxy);
  proxy->GetImplementation(intf);
  if (!intf) intf = IPtr<IInterface>(proxy.identite());
}

IPtr<IInterface> TListeProxiesServicesInvocables::GetService(const TGUID& service) const
{
  IPtr<IInterface> r;
  GetService(service, r);
  return r;
}

void TListeProxiesServicesInvocables::Vider()
{
  // Released outside the map: a service that a proxy releases may look at the list.
  std::map<TGUID, IPtr<IProxyServiceInvocable>> proxies;
  proxies.swap(FProxies);
  proxies.clear();
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(uint32_t typeDeClient) const
{
  TypeTableauProxies r;
  for (const auto& [guid, proxy] : FProxies)
    if (proxy->GetTypesClient() & typeDeClient) r.push_back(proxy);
  return r;
}

void TListeProxiesServicesInvocables::InvoquerViaProxy(const TGUID& service, int32_t methode, QByteArray& resultat,
                                                       const QByteArray& donneesAnnexes, const QByteArray& parametres,
                                                       IInterface* contexte)
{
  IPtr<IProxyServiceInvocable> proxy;
  Proxy(service, proxy);
  // Held for the whole call: the manager may be replaced meanwhile.
  IPtr<IGestionDonneesAnnexes> gestion = FGestionDonneesAnnexes;
  IPtr<IInterface> contexteAnnexe;
  if (gestion) gestion->DebuterInvocation(donneesAnnexes, contexteAnnexe);
  {
    // A call that fails ends its annex context as failed; what the ending raises then gives way to the call's own
    // exception.
    auto echec = qScopeGuard([&] {
      if (!gestion) return;
      try {
        gestion->TerminerInvocation(contexteAnnexe.get(), false);
      } catch (const std::exception&) {}
    });
    QByteArray octets;
    proxy->Invoquer(methode, contexte, octets, parametres);
    resultat = std::move(octets);
    echec.dismiss();
  }
  if (gestion) gestion->TerminerInvocation(contexteAnnexe.get(), true);
}

void RecenserProxy(TListeProxiesServicesInvocables& liste, const TGUID& service, IProxyServiceInvocable* proxy,
                   IInterface* implementation, uint32_t typesClient)
{
  if (proxy) {
    proxy->SetGUIDService(service);
    proxy->SetImplementation(implementation);
    proxy->SetTypesClient(typesClient);
  }
  liste.Recenser(service, proxy);
}

} // namespace kol

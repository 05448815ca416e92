#pragma once
// The server's service that hands a client the proxies of a base's remote services, and the filling of a proxy list
// from it.
#include "core/serial/ProxyServiceInvocable.h"
#include "net/remote/InterfaceDistante.h"

namespace kol {

KOL_INTERFACE_DISTANTE(IServiceGestionProxies, "{0EC02013-FAA4-4916-BCD2-556B43D6F34E}",
                       ((stdcall, void, RecupererProxies, (valeur, uint32_t, ATypeDeClient),
                         (out, TypeTableauProxies, ATableauProxies), (out, IPtr<IGestionDonneesAnnexes>, AGestion))))

// Asks the server, through the invoker, for the proxies offered to the invoker's client kinds; each is registered in
// the list under its GUID and calls through the invoker, which also takes the annex-data manager received.
void RecupererProxiesDistants(TListeProxiesServicesInvocables& liste, IInvocateurService* invocateur);

void InitialiserServiceGestionProxies();

} // namespace kol

#pragma once
// The service lists of a base opened in the client: the product's local services, run on the client's copy of the
// base, and the remote services of the published base, called on the server.
#include "net/client/ProxiesBaseCliente.h"

namespace kol {

class TBaseXi;
class TNetBase;

// The product's local services of a base: those of establishments, disciplines, pedagogical inspectors, towns and
// course cancellations, and the course API.
class TProxiesServicesLocauxKol : public TListeProxiesServicesInvocables {
  KOL_CLASSE(TProxiesServicesLocauxKol, TListeProxiesServicesInvocables)
  TProxiesServicesLocauxKol(TBaseXi* ABaseXi, TNetBase* ANetBase);
};

// The services the server offers for the published base (base kind 1) to a heavy client (client kind 8), and the
// product's local services, which run on the client all the same. Raises as TProxiesBaseCliente when the server
// cannot be asked.
class TProxiesServicesDistantsClientKOL : public TProxiesBaseCliente {
  KOL_CLASSE(TProxiesServicesDistantsClientKOL, TProxiesBaseCliente)
  TProxiesServicesDistantsClientKOL(IInterlocuteur* AInterlocuteur, TNetBase* ANetBase, TBaseXi* ABaseXi);
};

// The client kinds a heavy client asks the server's proxies for.
inline constexpr uint32_t cTypesClientLourd = 8;

} // namespace kol

#include "app/client/ProxiesServicesKol.h"
#include "app/client/ServicesLocauxKol.h"

namespace kol {

TProxiesServicesLocauxKol::TProxiesServicesLocauxKol(TBaseXi* ABaseXi, TNetBase* ANetBase)
{
  CreerServicesLocauxKol(*this, ABaseXi, ANetBase);
}

TProxiesServicesDistantsClientKOL::TProxiesServicesDistantsClientKOL(IInterlocuteur* AInterlocuteur, TNetBase* ANetBase,
                                                                     TBaseXi* ABaseXi)
    : TProxiesBaseCliente(AInterlocuteur, 1, cTypesClientLourd)
{
  // Called through the server's list, these still run on the client.
  CreerServicesLocauxKol(*this, ABaseXi, ANetBase);
}

} // namespace kol

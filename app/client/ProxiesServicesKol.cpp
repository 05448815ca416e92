#include "app/client/ProxiesServicesKol.h"

namespace kol {

TProxiesServicesLocauxKol::TProxiesServicesLocauxKol(TBaseXi*, TNetBase*) {}

TProxiesServicesDistantsClientKOL::TProxiesServicesDistantsClientKOL(IInterlocuteur* AInterlocuteur, TNetBase*,
                                                                     TBaseXi*)
    : TProxiesBaseCliente(AInterlocuteur, 1, cTypesClientLourd)
{}

} // namespace kol

#pragma once
// The proxy list of a remote base: the server names the list of that base's services, and the client fills its own
// list with their proxies, called through an invoker bound to that list on the server.
#include "core/serial/Interlocuteur.h"
#include "core/serial/ProxyServiceInvocable.h"
#include "net/remote/InterfaceDistante.h"

namespace kol {

// A GUID's 16-byte memory form (its first three fields little-endian), as it travels in a call.
using TypeIdentifiantProxies = std::array<uint8_t, 16>;
TypeIdentifiantProxies IdentifiantEnOctets(const TGUID& aGuid);
TGUID IdentifiantDepuisOctets(const TypeIdentifiantProxies& aOctets);

// The server's service that gives the network identity of the current base's proxy list.
KOL_INTERFACE_DISTANTE(IServiceIdentifiantProxiesBase, "{988F0D37-21DE-4D17-BADE-3E2A30EE991B}",
                       ((stdcall, void, IdentifiantProxiesBase, (out, TypeIdentifiantProxies, AIdentifiant))))

class TProxiesBaseCliente : public TListeProxiesServicesInvocables {
  KOL_CLASSE(TProxiesBaseCliente, TListeProxiesServicesInvocables)
  // Asks the interlocutor's own list for the identity, then the server for the proxies offered to the client kinds.
  // Special authorisations: 1 for base kind 1, 2 for base kind 2, else 0. Raises when the server offers no identity
  // service or cannot be asked.
  TProxiesBaseCliente(IInterlocuteur* aInterlocuteur, int32_t aGenreBase, uint32_t aTypesClient);
  ~TProxiesBaseCliente() override;

  IInvocateurService* Invocateur() const { return FInvocateur.get(); }

private:
  IPtr<IInvocateurService> FInvocateur;
};

void InitialiserProxiesBaseCliente();

} // namespace kol

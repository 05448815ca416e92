#pragma once
// The proxy of services that only run inside the client: it knows no method of its interface and refuses every
// remote invocation; local callers reach the implementation directly through the proxy list.
#include "core/serial/ProxyServiceInvocable.h"

namespace kol {

KOL_RS_DECLARER(ProxyServiceLocal_RS_InvocationDistante);

// The client-kind set local-only services register with.
constexpr uint32_t TypesClientServiceLocal = 0x80000000u;

class TProxyServiceLocal : public TProxyServiceInvocable {
  KOL_SERIALISABLE(TProxyServiceLocal, TProxyServiceInvocable)
  explicit TProxyServiceLocal(bool liberationAutomatique = true) : TProxyServiceInvocable(liberationAutomatique) {}
  // Raises "L'invocation à distance n'est pas autorisée pour ce type de service"; nothing is executed.
  void Invoquer(int32_t methode, IInterface* contexte, QByteArray& resultat, const QByteArray& parametres) override;
};

} // namespace kol

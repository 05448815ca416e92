#include "core/serial/ProxyServiceLocal.h"

namespace kol {

KOL_RS(ProxyServiceLocal_RS_InvocationDistante, u"L'invocation à distance n'est pas autorisée pour ce type de service");

void TProxyServiceLocal::Invoquer(int32_t, IInterface*, QByteArray&, const QByteArray&)
{
  throw Exception(ProxyServiceLocal_RS_InvocationDistante);
}

} // namespace kol

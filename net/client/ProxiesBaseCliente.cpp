#include "net/client/ProxiesBaseCliente.h"
#include "net/remote/NetInvocateurService.h"
#include "net/remote/ServiceGestionProxies.h"

#include <QtEndian>

namespace kol {

TypeIdentifiantProxies IdentifiantEnOctets(const TGUID& aGuid)
{
  TypeIdentifiantProxies o{};
  qToLittleEndian<uint32_t>(aGuid.data1, o.data());
  qToLittleEndian<uint16_t>(aGuid.data2, o.data() + 4);
  qToLittleEndian<uint16_t>(aGuid.data3, o.data() + 6);
  for (size_t i = 0; i < 8; ++i) o[8 + i] = aGuid.data4[i];
  return o;
}

TGUID IdentifiantDepuisOctets(const TypeIdentifiantProxies& aOctets)
{
  const uint8_t* p = aOctets.data();
  return TGUID(qFromLittleEndian<uint32_t>(p), qFromLittleEndian<uint16_t>(p + 4), qFromLittleEndian<uint16_t>(p + 6),
               p[8], p[9], p[10], p[11], p[12], p[13], p[14], p[15]);
}

TProxiesBaseCliente::TProxiesBaseCliente(IInterlocuteur* aInterlocuteur, int32_t aGenreBase, uint32_t aTypesClient)
{
  TListeProxiesServicesInvocables* propre = aInterlocuteur ? aInterlocuteur->ListeProxies() : nullptr;
  if (!propre) throw EInvalidCast(ProxyServiceInvocable_RS_InterfaceNonSupportee);
  TypeIdentifiantProxies identifiant{};
  ServiceDe<IServiceIdentifiantProxiesBase>(*propre)->IdentifiantProxiesBase(identifiant);
  FInvocateur = CreerInvocateurService(aInterlocuteur, IdentifiantDepuisOctets(identifiant), aTypesClient);
  RecupererProxiesDistants(*this, FInvocateur.get());
  FInvocateur->SetAutorisationsSpeciales(aGenreBase == 1 ? 1u : aGenreBase == 2 ? 2u : 0u);
}

// The proxies hold the invoker, which holds the interlocutor: they go first.
TProxiesBaseCliente::~TProxiesBaseCliente()
{
  Vider();
}

void InitialiserProxiesBaseCliente()
{
  RecenserInterfaceDistante(IServiceIdentifiantProxiesBase::DeclarationDistante());
}

} // namespace kol

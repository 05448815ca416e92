#pragma once
// The proxy list of a base: for each service GUID, the proxy that holds the local implementation of the service or
// stands for a remote one. Callers ask the list for a service by GUID; received remote calls are routed through it.
#include "core/object/Exception.h"
#include "core/serial/FSTraceInfoInvocation.h"
#include "core/serial/ObjetSerialisable.h"
#include <QByteArray>
#include <map>
#include <vector>

namespace kol {

KOL_RS_DECLARER(ProxyServiceInvocable_RS_ProxyIntrouvable_S);
KOL_RS_DECLARER(ProxyServiceInvocable_RS_InterfaceNonSupportee);

struct IGestionDonneesAnnexes : virtual IInterface {
  KOL_IID("{92CBCDB6-8F4A-44B7-BB23-2BEBB36FE65E}");
  // The annex bytes the caller's side adds to every remote call.
  virtual void DonneesAnnexes(QByteArray& donnees) = 0;
  // Called side, around a call.
  virtual void DebuterInvocation(const QByteArray& donnees, IPtr<IInterface>& contexte) = 0;
  virtual void TerminerInvocation(IInterface* contexte, bool succes) = 0;

protected:
  ~IGestionDonneesAnnexes() = default;
};

struct IInvocateurService : virtual IInterface {
  KOL_IID("{CE9E0713-0EB7-4B55-BEE5-1635DC1EADD8}");
  virtual void Invoquer(const TGUID& service, int32_t methode, const QByteArray& parametres, uint32_t options,
                        QByteArray& resultat) = 0;
  virtual uint32_t GetTypesClient() = 0;
  virtual uint32_t GetAutorisationsSpeciales() = 0;
  virtual void SetAutorisationsSpeciales(uint32_t autorisations) = 0;
  // The serialisation context of the interlocutor the invoker talks to.
  virtual void GetContexte(IPtr<IInterface>& contexte) = 0;
  virtual void GetGestionDonneesAnnexes(IPtr<IGestionDonneesAnnexes>& gestion) = 0;
  virtual void SetGestionDonneesAnnexes(IGestionDonneesAnnexes* gestion) = 0;

protected:
  ~IInvocateurService() = default;
};

struct IProxyServiceInvocable : virtual IInterface {
  KOL_IID("{B670E164-117C-42AD-A167-7BED7ED77EDA}");
  virtual void GetGUIDService(TGUID& guid) = 0;
  virtual void SetGUIDService(const TGUID& guid) = 0;
  virtual void GetImplementation(IPtr<IInterface>& implementation) = 0;
  virtual void SetImplementation(IInterface* implementation) = 0;
  virtual uint32_t GetTypesClient() = 0;
  virtual void SetTypesClient(uint32_t types) = 0;
  virtual void GetInvocateur(IPtr<IInvocateurService>& invocateur) = 0;
  virtual void SetInvocateur(IInvocateurService* invocateur) = 0;
  virtual void Invoquer(int32_t methode, IInterface* contexte, QByteArray& resultat, const QByteArray& parametres) = 0;

protected:
  ~IProxyServiceInvocable() = default;
};

class TProxyServiceInvocable : public TObjetSerialisable,
                               public virtual IProxyServiceInvocable,
                               public virtual IFSTraceInfoInvocation {
  KOL_SERIALISABLE(TProxyServiceInvocable, TObjetSerialisable)
  KOL_INTERFACES(TObjetSerialisable, IProxyServiceInvocable, IFSTraceInfoInvocation)
  explicit TProxyServiceInvocable(bool liberationAutomatique = true) : TObjetSerialisable(liberationAutomatique) {}

  void GetGUIDService(TGUID& guid) override { guid = FGUIDService; }
  void SetGUIDService(const TGUID& guid) override { FGUIDService = guid; }
  void GetImplementation(IPtr<IInterface>& implementation) override { implementation = FImplementation; }
  void SetImplementation(IInterface* implementation) override { FImplementation = IPtr<IInterface>(implementation); }
  uint32_t GetTypesClient() override { return FTypesClient; }
  void SetTypesClient(uint32_t types) override { FTypesClient = types; }
  void GetInvocateur(IPtr<IInvocateurService>& invocateur) override { invocateur = FInvocateur; }
  void SetInvocateur(IInvocateurService* invocateur) override { FInvocateur = IPtr<IInvocateurService>(invocateur); }
  void Invoquer(int32_t methode, IInterface* contexte, QByteArray& resultat, const QByteArray& parametres) override = 0;

  // The GUID of the service.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // Block "Classe" with the class name, block "Service" with the GUID.
  void TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  const TGUID& GUIDService() const { return FGUIDService; }

private:
  TGUID FGUIDService;
  IPtr<IInterface> FImplementation;
  uint32_t FTypesClient = 0xFFFFFFFFu;
  IPtr<IInvocateurService> FInvocateur;
};

using TypeTableauProxies = std::vector<IPtr<IProxyServiceInvocable>>;

class TListeProxiesServicesInvocables : public TObject {
  KOL_CLASSE(TListeProxiesServicesInvocables, TObject)
  // With a newly generated identity.
  TListeProxiesServicesInvocables();
  explicit TListeProxiesServicesInvocables(const TGUID& identifiantReseau);
  ~TListeProxiesServicesInvocables() override;
  TListeProxiesServicesInvocables(const TListeProxiesServicesInvocables&) = delete;
  TListeProxiesServicesInvocables& operator=(const TListeProxiesServicesInvocables&) = delete;

  bool ProxyRecense(const TGUID& service) const;
  // Raises "Service non recensé {...}" when none is registered.
  void Proxy(const TGUID& service, IPtr<IProxyServiceInvocable>& proxy) const;
  // Registers or replaces; an empty proxy removes the entry.
  void Recenser(const TGUID& service, IProxyServiceInvocable* proxy);
  // The local implementation, or the proxy itself for a remote service.
  void GetService(const TGUID& service, IPtr<IInterface>& intf) const;
  IPtr<IInterface> GetService(const TGUID& service) const;
  void Vider();
  // The proxies offered to one of the client kinds, in GUID order.
  TypeTableauProxies TableauProxies(uint32_t typeDeClient) const;
  // Runs a received remote call, the annex-data manager bracketing it.
  void InvoquerViaProxy(const TGUID& service, int32_t methode, QByteArray& resultat, const QByteArray& donneesAnnexes,
                        const QByteArray& parametres, IInterface* contexte);

  IGestionDonneesAnnexes* GestionDonneesAnnexes() const { return FGestionDonneesAnnexes.get(); }
  void SetGestionDonneesAnnexes(IGestionDonneesAnnexes* gestion)
  {
    FGestionDonneesAnnexes = IPtr<IGestionDonneesAnnexes>(gestion);
  }
  const TGUID& IdentifiantReseau() const { return FIdentifiantReseau; }
  int Nombre() const { return int(FProxies.size()); }

private:
  std::map<TGUID, IPtr<IProxyServiceInvocable>> FProxies;
  IPtr<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
  TGUID FIdentifiantReseau;
};

// A local service's registration: the proxy serves the GUID, holds the service as its implementation and is offered
// to the given client kinds; the list then holds it under the GUID, replacing any earlier one.
void RecenserProxy(TListeProxiesServicesInvocables& liste, const TGUID& service, IProxyServiceInvocable* proxy,
                   IInterface* implementation, uint32_t typesClient);

// The accessor of a service interface: EInvalidCast when the registered service does not implement I.
template <class I>
IPtr<I> ServiceDe(const TListeProxiesServicesInvocables& liste)
{
  IPtr<I> r = Supports<I>(liste.GetService(I::IID));
  if (!r) throw EInvalidCast(ProxyServiceInvocable_RS_InterfaceNonSupportee);
  return r;
}

} // namespace kol

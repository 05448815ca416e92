#pragma once
// The party with which network orders are exchanged: it gives orders their serialisation context, the number that
// names the party on the wire, the default processing behaviour, and the proxy lists through which calls that arrive
// from that party are answered.
#include "core/serial/ProxyServiceInvocable.h"
#include <unordered_map>

namespace kol {

KOL_RS_DECLARER(Interlocuteur_RS_ListeProxiesIntrouvable_S);

class TComportementCS;
// A processing behaviour "class" (TComportementLocal::Classe() ...); none is nullptr.
using TypeClasseComportementCS = const TComportementCS*;

struct IInterlocuteur : virtual IInterface {
  KOL_IID("{C9C09F2B-DEB1-4224-B008-D7852952F4A4}");
  virtual void GetContexte(IPtr<IInterface>& contexte) = 0;
  virtual void SetContexte(IInterface* contexte) = 0;
  virtual TListeProxiesServicesInvocables* ListeProxies() = 0;
  virtual int32_t GetNumero() = 0;
  virtual TypeClasseComportementCS GetComportement() = 0;
  virtual void SetComportement(TypeClasseComportementCS comportement) = 0;
  // The all-zero identity gives the own list as it stands; another unknown identity raises.
  virtual TListeProxiesServicesInvocables* ListeProxiesParIdentifiant(const TGUID& identifiant) = 0;
  virtual void AjouterListeProxies(TListeProxiesServicesInvocables* liste) = 0;
  virtual void RetirerListeProxies(TListeProxiesServicesInvocables* liste) = 0;

protected:
  ~IInterlocuteur() = default;
};

class TInterlocuteur : public TObjetInterfacable, public virtual IInterlocuteur {
  KOL_CLASSE(TInterlocuteur, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IInterlocuteur)
  TInterlocuteur(int32_t numero, TypeClasseComportementCS comportement);
  ~TInterlocuteur() override;

  void GetContexte(IPtr<IInterface>& contexte) override { contexte = FContexte; }
  void SetContexte(IInterface* contexte) override { FContexte = IPtr<IInterface>(contexte); }
  // The own list; none here (a descendant may build it on first use).
  TListeProxiesServicesInvocables* ListeProxies() override { return FListeProxies.get(); }
  int32_t GetNumero() override { return FNumero; }
  TypeClasseComportementCS GetComportement() override { return FComportementParDefaut; }
  void SetComportement(TypeClasseComportementCS comportement) override { FComportementParDefaut = comportement; }
  TListeProxiesServicesInvocables* ListeProxiesParIdentifiant(const TGUID& identifiant) override;
  // EListError "Doublons non autorisés" for an identity already registered; the first registration stays.
  void AjouterListeProxies(TListeProxiesServicesInvocables* liste) override;
  void RetirerListeProxies(TListeProxiesServicesInvocables* liste) override;

protected:
  Possede<TListeProxiesServicesInvocables> FListeProxies;

private:
  IPtr<IInterface> FContexte;
  int32_t FNumero;
  TypeClasseComportementCS FComportementParDefaut;
  // Not owned: their owners remove and free them.
  std::unordered_map<TGUID, TListeProxiesServicesInvocables*, HachageGuid> FListesParIdentifiant;
};

} // namespace kol

#include "core/serial/Interlocuteur.h"
#include "core/object/Extensions.h"
#include "core/object/Format.h"

namespace kol {

KOL_RS(Interlocuteur_RS_ListeProxiesIntrouvable_S, u"Liste proxies non recensée %s");

TInterlocuteur::TInterlocuteur(int32_t numero, TypeClasseComportementCS comportement)
    : TObjetInterfacable(true), FNumero(numero), FComportementParDefaut(comportement)
{}

TInterlocuteur::~TInterlocuteur() = default;

TListeProxiesServicesInvocables* TInterlocuteur::ListeProxiesParIdentifiant(const TGUID& identifiant)
{
  // Not through the virtual ListeProxies: a list built on first use is not built here.
  if (identifiant.isNull()) return FListeProxies.get();
  auto it = FListesParIdentifiant.find(identifiant);
  if (it == FListesParIdentifiant.end())
    throw Exception(Format(Interlocuteur_RS_ListeProxiesIntrouvable_S, {GuidEnTexte(identifiant)}));
  return it->second;
}

void TInterlocuteur::AjouterListeProxies(TListeProxiesServicesInvocables* liste)
{
  if (!liste) return;
  if (!FListesParIdentifiant.emplace(liste->IdentifiantReseau(), liste).second)
    throw EListError(Extensions_RS_DoublonsNonAutorises);
}

void TInterlocuteur::RetirerListeProxies(TListeProxiesServicesInvocables* liste)
{
  if (liste) FListesParIdentifiant.erase(liste->IdentifiantReseau());
}

} // namespace kol

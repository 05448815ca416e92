#include "core/serial/Interlocuteur.h"
#include "core/testing/Essais.h"
#include "core/serial/OrdreReseau.h"
#include "core/serial/ProxyServiceLocal.h"
#include <functional>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::MessageDe;

namespace {

const TGUID Identite = GuidDe("{C0FFEE00-1234-4567-89AB-CDEF01234567}");

IPtr<IInterlocuteur> NouvelInterlocuteur()
{
  return NouvelleInterface<IInterlocuteur, TInterlocuteur>(4, TComportementSynchrone::Classe());
}

// Builds its own list on first use, as the server interlocutor does.
class TInterlocuteurListeALaDemande : public TInterlocuteur {
  KOL_CLASSE(TInterlocuteurListeALaDemande, TInterlocuteur)
  TInterlocuteurListeALaDemande() : TInterlocuteur(1, TComportementLocal::Classe()) {}
  TListeProxiesServicesInvocables* ListeProxies() override
  {
    if (!FListeProxies) FListeProxies.reset(new TListeProxiesServicesInvocables(TGUID()));
    return FListeProxies.get();
  }
};

} // namespace

TEST(Interlocuteur, Creation)
{
  IPtr<IInterlocuteur> i = NouvelInterlocuteur();
  EXPECT_EQ(i->GetNumero(), 4);
  EXPECT_EQ(i->GetComportement(), TComportementSynchrone::Classe());
  i->SetComportement(TComportementLocal::Classe());
  EXPECT_EQ(i->GetComportement(), TComportementLocal::Classe());
  IPtr<IInterface> contexte;
  i->GetContexte(contexte);
  EXPECT_FALSE(contexte);
  EXPECT_EQ(i->ListeProxies(), nullptr);
  // The all-zero identity on a fresh interlocutor: none, no exception.
  EXPECT_EQ(i->ListeProxiesParIdentifiant(TGUID()), nullptr);
}

TEST(Interlocuteur, ListesParIdentifiant)
{
  TListeProxiesServicesInvocables liste(Identite);
  IPtr<IInterlocuteur> i = NouvelInterlocuteur();
  const QString absente = QStringLiteral("Liste proxies non recensée {C0FFEE00-1234-4567-89AB-CDEF01234567}");
  EXPECT_EQ(MessageDe([&] { i->ListeProxiesParIdentifiant(Identite); }), absente);

  i->AjouterListeProxies(&liste);
  EXPECT_EQ(i->ListeProxiesParIdentifiant(Identite), &liste);

  // A second list under the same identity: the duplicate-key error, the first stays.
  TListeProxiesServicesInvocables doublon(Identite);
  EXPECT_THROW(i->AjouterListeProxies(&doublon), EListError);
  EXPECT_EQ(i->ListeProxiesParIdentifiant(Identite), &liste);

  // None, and an absent entry, are ignored.
  i->AjouterListeProxies(nullptr);
  i->RetirerListeProxies(nullptr);
  TListeProxiesServicesInvocables autre;
  i->RetirerListeProxies(&autre);
  EXPECT_EQ(i->ListeProxiesParIdentifiant(Identite), &liste);

  i->RetirerListeProxies(&liste);
  EXPECT_EQ(MessageDe([&] { i->ListeProxiesParIdentifiant(Identite); }), absente);
}

TEST(Interlocuteur, LesListesRecenseesSurviventALInterlocuteur)
{
  TListeProxiesServicesInvocables liste(Identite);
  RecenserProxy(liste, Identite, IPtr<IProxyServiceInvocable>(Nouveau<TProxyServiceLocal>()).get(), nullptr, 10);
  {
    IPtr<IInterlocuteur> i = NouvelInterlocuteur();
    i->AjouterListeProxies(&liste);
  }
  EXPECT_TRUE(liste.ProxyRecense(Identite));
  EXPECT_EQ(liste.TableauProxies(0xFFFFFFFFu).size(), 1u);
}

TEST(Interlocuteur, LIdentiteNulleNeConstruitPasLaListePropre)
{
  IPtr<IInterlocuteur> i(Nouveau<TInterlocuteurListeALaDemande>());
  EXPECT_EQ(i->ListeProxiesParIdentifiant(TGUID()), nullptr);
  TListeProxiesServicesInvocables* propre = i->ListeProxies();
  ASSERT_NE(propre, nullptr);
  EXPECT_EQ(i->ListeProxiesParIdentifiant(TGUID()), propre);
}

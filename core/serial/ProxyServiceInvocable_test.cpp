#include "core/testing/FormatterJournal.h"
#include "core/testing/Essais.h"
#include "core/serial/ProxyServiceInvocable.h"
#include "core/serial/ProxyServiceLocal.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>

using namespace kol;
using kol::essai::MessageDe;

namespace {

const TGUID GuidInconnu = GuidDe("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");

// A fixture service interface and its local implementation.
struct IServiceEssai : virtual IInterface {
  KOL_IID("{5E2C8D41-93A7-4F0B-8C61-2D7E4A9B1F35}");
  virtual QString Libelle() = 0;

protected:
  ~IServiceEssai() = default;
};
struct IServiceAutre : virtual IInterface {
  KOL_IID("{7B3D9E52-A4B8-4C1D-9D72-3E8F5B0C2A46}");

protected:
  ~IServiceAutre() = default;
};

class TServiceEssai : public TObjetInterfacable, public virtual IServiceEssai {
  KOL_CLASSE(TServiceEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceEssai)
  TServiceEssai(QString libelle, bool* detruit)
      : TObjetInterfacable(true), FLibelle(std::move(libelle)), FDetruit(detruit)
  {}
  ~TServiceEssai() override
  {
    if (FDetruit) *FDetruit = true;
  }
  QString Libelle() override { return FLibelle; }

private:
  QString FLibelle;
  bool* FDetruit;
};

// A remote proxy: method 1 answers its parameters reversed, any other raises.
class TProxyEssai : public TProxyServiceInvocable {
  KOL_CLASSE(TProxyEssai, TProxyServiceInvocable)
  TProxyEssai() : TProxyServiceInvocable(true) {}
  void Invoquer(int32_t methode, IInterface*, QByteArray& resultat, const QByteArray& parametres) override
  {
    if (methode != 1) throw Exception(QStringLiteral("méthode refusée"));
    resultat = parametres;
    std::reverse(resultat.begin(), resultat.end());
  }
};

class TGestionAnnexesEssai : public TObjetInterfacable, public virtual IGestionDonneesAnnexes {
  KOL_CLASSE(TGestionAnnexesEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionDonneesAnnexes)
  TGestionAnnexesEssai() : TObjetInterfacable(true) {}
  void DonneesAnnexes(QByteArray& donnees) override { donnees.clear(); }
  void DebuterInvocation(const QByteArray& donnees, IPtr<IInterface>& contexte) override
  {
    Journal << QStringLiteral("debut ") + QString::fromLatin1(donnees);
    contexte = IPtr<IInterface>(Nouveau<TServiceEssai>(QStringLiteral("transaction"), nullptr)->AsIInterface());
  }
  void TerminerInvocation(IInterface* contexte, bool succes) override
  {
    auto s = Supports<IServiceEssai>(contexte);
    Journal << QStringLiteral("fin ") + (s ? s->Libelle() : QStringLiteral("?")) + (succes ? " 1" : " 0");
  }
  QStringList Journal;
};

IPtr<IProxyServiceInvocable> ProxyLocal()
{
  return IPtr<IProxyServiceInvocable>(Nouveau<TProxyServiceLocal>());
}
IPtr<IProxyServiceInvocable> ProxyDistant()
{
  return IPtr<IProxyServiceInvocable>(Nouveau<TProxyEssai>());
}
IPtr<IInterface> Service(const char* libelle, bool* detruit = nullptr)
{
  return IPtr<IInterface>(Nouveau<TServiceEssai>(QString::fromUtf8(libelle), detruit)->AsIInterface());
}

} // namespace

TEST(ProxyServiceInvocable, ServiceNonRecense)
{
  TListeProxiesServicesInvocables liste;
  RecenserProxy(liste, IServiceEssai::IID, ProxyLocal().get(), Service("a").get(), TypesClientServiceLocal);
  const QString attendu = QStringLiteral("Service non recensé {0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
  QByteArray r("inchangé");
  const std::pair<const char*, std::function<void()>> cas[] = {
      {"Proxy",
       [&] {
         IPtr<IProxyServiceInvocable> p;
         liste.Proxy(GuidInconnu, p);
       }},
      {"GetService", [&] { liste.GetService(GuidInconnu); }},
      {"InvoquerViaProxy", [&] { liste.InvoquerViaProxy(GuidInconnu, 1, r, {}, {}, nullptr); }},
  };
  for (const auto& [nom, f] : cas) EXPECT_EQ(MessageDe(f), attendu) << nom;
  EXPECT_EQ(MessageDe([&] { ServiceDe<IServiceAutre>(liste); }),
            QStringLiteral("Service non recensé ") + GuidEnTexte(IServiceAutre::IID));
  EXPECT_EQ(r, QByteArray("inchangé"));
}

TEST(ProxyServiceInvocable, RecenserRemplacerRetirer)
{
  TListeProxiesServicesInvocables liste;
  liste.Recenser(IServiceEssai::IID, nullptr); // nothing registered: no change
  EXPECT_FALSE(liste.ProxyRecense(IServiceEssai::IID));
  EXPECT_EQ(liste.Nombre(), 0);

  bool premierDetruit = false, secondDetruit = false;
  RecenserProxy(liste, IServiceEssai::IID, ProxyLocal().get(), Service("premier", &premierDetruit).get(), 10);
  EXPECT_TRUE(liste.ProxyRecense(IServiceEssai::IID));
  EXPECT_EQ(ServiceDe<IServiceEssai>(liste)->Libelle(), QStringLiteral("premier"));

  // The later registration wins, and the earlier service goes with its proxy.
  RecenserProxy(liste, IServiceEssai::IID, ProxyLocal().get(), Service("second", &secondDetruit).get(), 10);
  EXPECT_TRUE(premierDetruit);
  EXPECT_EQ(ServiceDe<IServiceEssai>(liste)->Libelle(), QStringLiteral("second"));
  EXPECT_EQ(liste.Nombre(), 1);

  liste.Recenser(IServiceEssai::IID, nullptr);
  EXPECT_FALSE(liste.ProxyRecense(IServiceEssai::IID));
  EXPECT_TRUE(secondDetruit);
}

TEST(ProxyServiceInvocable, ViderEtDetruireRelachentLesServices)
{
  bool detruit1 = false, detruit2 = false;
  {
    TListeProxiesServicesInvocables liste;
    RecenserProxy(liste, IServiceEssai::IID, ProxyLocal().get(), Service("a", &detruit1).get(), 10);
    liste.Vider();
    EXPECT_TRUE(detruit1);
    EXPECT_EQ(liste.Nombre(), 0);
    RecenserProxy(liste, IServiceEssai::IID, ProxyLocal().get(), Service("b", &detruit2).get(), 10);
  }
  EXPECT_TRUE(detruit2);
}

TEST(ProxyServiceInvocable, AccesseurEtProxyDistant)
{
  TListeProxiesServicesInvocables liste;
  // A local service is reached directly, with no invocation through its proxy.
  RecenserProxy(liste, IServiceEssai::IID, ProxyLocal().get(), Service("local").get(), TypesClientServiceLocal);
  EXPECT_EQ(ServiceDe<IServiceEssai>(liste)->Libelle(), QStringLiteral("local"));

  // A registration whose implementation lacks the interface: the interface-cast error.
  RecenserProxy(liste, IServiceAutre::IID, ProxyLocal().get(), Service("mauvais").get(), 10);
  EXPECT_THROW(ServiceDe<IServiceAutre>(liste), EInvalidCast);

  // Without implementation the proxy itself answers, and offers only what it implements.
  IPtr<IProxyServiceInvocable> distant = ProxyDistant();
  liste.Recenser(GuidInconnu, distant.get());
  EXPECT_EQ(liste.GetService(GuidInconnu), distant);
  EXPECT_FALSE(Supports<IServiceEssai>(liste.GetService(GuidInconnu)));
}

TEST(ProxyServiceInvocable, TableauProxiesParTypeDeClient)
{
  TListeProxiesServicesInvocables liste(GuidDe("{11111111-2222-3333-4444-555555555555}"));
  const TGUID g1 = GuidDe("{00000001-0000-0000-0000-000000000000}");
  const TGUID g2 = GuidDe("{00000002-0000-0000-0000-000000000000}");
  const TGUID g3 = GuidDe("{00000003-0000-0000-0000-000000000000}");
  const TGUID g4 = GuidDe("{00000004-0000-0000-0000-000000000000}");
  RecenserProxy(liste, g1, ProxyLocal().get(), Service("1").get(), 10);
  RecenserProxy(liste, g2, ProxyLocal().get(), Service("2").get(), 8);
  RecenserProxy(liste, g3, ProxyLocal().get(), Service("3").get(), TypesClientServiceLocal);
  IPtr<IProxyServiceInvocable> distant = ProxyDistant(); // never given a set: all bits
  distant->SetGUIDService(g4);
  liste.Recenser(g4, distant.get());
  EXPECT_EQ(liste.IdentifiantReseau(), GuidDe("{11111111-2222-3333-4444-555555555555}"));

  const struct {
    uint32_t types;
    std::vector<TGUID> attendus;
  } cas[] = {
      {0, {}}, {0xFFFFFFFFu, {g1, g2, g3, g4}}, {2, {g1, g4}}, {8, {g1, g2, g4}}, {0x80000000u, {g3, g4}},
  };
  for (const auto& c : cas) {
    std::vector<TGUID> obtenus;
    for (const auto& p : liste.TableauProxies(c.types)) {
      TGUID g;
      p->GetGUIDService(g);
      obtenus.push_back(g);
    }
    EXPECT_EQ(obtenus, c.attendus) << c.types;
  }
  // Two lists made without identity get distinct ones.
  EXPECT_NE(TListeProxiesServicesInvocables().IdentifiantReseau(),
            TListeProxiesServicesInvocables().IdentifiantReseau());
}

TEST(ProxyServiceInvocable, InvoquerViaProxyEncadreParLesDonneesAnnexes)
{
  TListeProxiesServicesInvocables liste;
  liste.Recenser(GuidInconnu, ProxyDistant().get());
  RecenserProxy(liste, IServiceEssai::IID, ProxyLocal().get(), Service("local").get(), TypesClientServiceLocal);

  // Without annex-data manager.
  QByteArray r;
  liste.InvoquerViaProxy(GuidInconnu, 1, r, QByteArray("SIMULATION"), QByteArray("abc"), nullptr);
  EXPECT_EQ(r, QByteArray("cba"));

  IPtr<TGestionAnnexesEssai> gestion(Nouveau<TGestionAnnexesEssai>());
  liste.SetGestionDonneesAnnexes(gestion.get());
  r.clear();
  liste.InvoquerViaProxy(GuidInconnu, 1, r, QByteArray("SIMULATION"), QByteArray("xyz"), nullptr);
  EXPECT_EQ(r, QByteArray("zyx"));
  EXPECT_EQ(gestion->Journal, (QStringList{"debut SIMULATION", "fin transaction 1"}));

  // A failing method: the manager is told, the exception reaches the caller, the result is untouched.
  gestion->Journal.clear();
  EXPECT_EQ(MessageDe([&] { liste.InvoquerViaProxy(GuidInconnu, 7, r, {}, QByteArray("p"), nullptr); }),
            QStringLiteral("méthode refusée"));
  EXPECT_EQ(r, QByteArray("zyx"));
  EXPECT_EQ(gestion->Journal, (QStringList{"debut ", "fin transaction 0"}));

  // A local-only service refuses remote invocation.
  gestion->Journal.clear();
  EXPECT_EQ(MessageDe([&] { liste.InvoquerViaProxy(IServiceEssai::IID, 3, r, {}, {}, nullptr); }),
            QStringLiteral("L'invocation à distance n'est pas autorisée pour ce type de service"));
  EXPECT_EQ(gestion->Journal, (QStringList{"debut ", "fin transaction 0"}));
}

TEST(ProxyServiceInvocable, FormesSerialiseeEtTrace)
{
  IPtr<IProxyServiceInvocable> proxy = ProxyLocal();
  proxy->SetGUIDService(IServiceEssai::IID);
  auto* objet = dynamic_cast<TProxyServiceInvocable*>(proxy.get());
  ASSERT_NE(objet, nullptr);

  test::TFormatterJournal f;
  objet->Serialiser(&f, TFSComplet::Classe());
  EXPECT_EQ(f.Journal(), QStringList{"g:" + GuidEnTexte(IServiceEssai::IID)});
  f.Rembobiner();
  IPtr<IProxyServiceInvocable> relu = ProxyLocal();
  dynamic_cast<TProxyServiceInvocable*>(relu.get())->Deserialiser(&f, TFSComplet::Classe());
  TGUID g;
  relu->GetGUIDService(g);
  EXPECT_EQ(g, IServiceEssai::IID);

  test::TFormatterJournal t;
  TFSTraceInfoInvocation::Classe()->Serialiser(proxy.identite(), &t);
  EXPECT_EQ(t.Journal(), (QStringList{"<:Classe", "s:TProxyServiceLocal", ">:", "<:Service",
                                      "g:" + GuidEnTexte(IServiceEssai::IID), ">:"}));
}

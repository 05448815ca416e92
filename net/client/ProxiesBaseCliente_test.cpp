#include "net/client/ProxiesBaseCliente.h"
#include "net/testing/ServiceEssai.h"
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::essai;

namespace {

class TServiceIdentifiantEssai : public TObjetInterfacable, public virtual IServiceIdentifiantProxiesBase {
  KOL_CLASSE(TServiceIdentifiantEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceIdentifiantProxiesBase)
  explicit TServiceIdentifiantEssai(const TGUID& g) : TObjetInterfacable(true), Identifiant(g) {}
  void IdentifiantProxiesBase(TypeIdentifiantProxies& AIdentifiant) override
  {
    AIdentifiant = IdentifiantEnOctets(Identifiant);
  }
  TGUID Identifiant;
};

TEST(ProxiesBaseCliente, IdentifiantEnOctets)
{
  const TGUID g = GuidDe("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  const TypeIdentifiantProxies o = IdentifiantEnOctets(g);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(o.data()), 16).toHex(),
            QByteArray("33221100554477668899aabbccddeeff"));
  EXPECT_EQ(IdentifiantDepuisOctets(o), g);
}

TEST(ProxiesBaseCliente, ServicesDeLaBaseDuServeur)
{
  TConnexionEssai c;
  // The base's own list on the server, apart from the interlocutor's list, with the fixture service.
  TListeProxiesServicesInvocables base;
  auto* implementation = Nouveau<TServiceEssai>();
  IPtr<IServiceEssai> refImplementation(static_cast<IServiceEssai*>(implementation));
  RecenserProxy(base, IServiceEssai::IID, TProxyAutoServiceInvocable::Pour<IServiceEssai>(),
                implementation->AsIInterface(), 0xFFFFFFFFu);
  auto* gestion = Nouveau<TServiceGestionProxiesEssai>(&base, c.Serveur->Liste().GestionDonneesAnnexes());
  RecenserProxy(base, IServiceGestionProxies::IID, TProxyAutoServiceInvocable::Pour<IServiceGestionProxies>(),
                gestion->AsIInterface(), 0xFFFFFFFFu);
  c.Serveur->AjouterListeProxies(&base);
  auto* identifiant = Nouveau<TServiceIdentifiantEssai>(base.IdentifiantReseau());
  RecenserProxy(c.Serveur->Liste(), IServiceIdentifiantProxiesBase::IID,
                TProxyAutoServiceInvocable::Pour<IServiceIdentifiantProxiesBase>(), identifiant->AsIInterface(),
                0xFFFFFFFFu);

  for (int32_t genre : {1, 2, 3}) {
    TProxiesBaseCliente liste(c.Client.get(), genre, 0xFFFFFFFFu);
    EXPECT_NE(liste.IdentifiantReseau(), base.IdentifiantReseau()); // a list of its own
    EXPECT_EQ(ServiceDe<IServiceEssai>(liste)->Ajouter(2, 3), 5);
    EXPECT_EQ(liste.Invocateur()->GetAutorisationsSpeciales(), genre == 3 ? 0u : uint32_t(genre));
  }
  EXPECT_EQ(gestion->Appels, 3);
  EXPECT_EQ(implementation->Journal, QStringList(3, QStringLiteral("Ajouter 2 3")));

  // Without the identity service nothing is asked.
  c.Serveur->Liste().Recenser(IServiceIdentifiantProxiesBase::IID, nullptr);
  c.InterlocuteurClient().OublierProxiesDistants();
  EXPECT_THROW(TProxiesBaseCliente(c.Client.get(), 1, 0xFFFFFFFFu), Exception);
  c.Serveur->RetirerListeProxies(&base);
  base.Vider();
}

} // namespace

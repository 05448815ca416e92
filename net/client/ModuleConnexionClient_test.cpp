#include "net/client/ModuleConnexionClient.h"
#include "net/testing/ServeurEssai.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/remote/InterlocuteurServeur.h"
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::Attendre;
using kol::essai::TServeurEssai;

namespace {

class TBaseSimulee : public TObjetInterfacable,
                     public virtual ISimulationNetBase,
                     public virtual ITelechargementBaseClient {
  KOL_CLASSE(TBaseSimulee, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ISimulationNetBase, ITelechargementBaseClient)
  TBaseSimulee() : TObjetInterfacable(true) {}
  void DebuterSimulation() override { Journal << QStringLiteral("début"); }
  void TerminerSimulation() override { Journal << QStringLiteral("fin"); }
  void TelechargerBase() override
  {
    Journal << QStringLiteral("téléchargement");
    if (Pendant) Pendant();
  }
  QStringList Journal;
  std::function<void()> Pendant;
};

TEST(ModuleConnexionClient, ReglagesEtInterlocuteurs)
{
  bool occupe = false;
  {
    TModuleConnexionClient module([&] { return occupe; }, {});
    TVhClientDonnees& client = module.Client();
    EXPECT_EQ(client.AdresseIpServeur(), QStringLiteral("127.0.0.1"));
    EXPECT_FALSE(client.ConnexionTcpAutomatique);
    EXPECT_EQ(ClientBaseUtilisateur::ClientPrimaire(), &client);
    EXPECT_TRUE(client.EstDisponible());
    occupe = true;
    EXPECT_FALSE(client.EstDisponible());

    TMulticastEventsManager evenements;
    TGestionnaireInterlocuteurs* g = CreerInterlocuteursClient(&client, &evenements);
    EXPECT_EQ(g->Nombre(), 4);
    for (int32_t n : {1, 2, 4, 8}) {
      IPtr<IInterlocuteur> i;
      ASSERT_TRUE(g->Chercher(n, i)) << n;
      auto s = Supports<IInterlocuteurServeur>(i);
      ASSERT_TRUE(s) << n;
      EXPECT_EQ(i->GetNumero(), n);
      EXPECT_FALSE(s->ObjetCommuniquant()); // TCP inactive
    }
    RetirerGestionnaireInterlocuteurs();
  }
  EXPECT_EQ(ClientBaseUtilisateur::ClientPrimaire(), nullptr);
}

TEST(ModuleConnexionClient, TelechargementEnRequete)
{
  TModuleConnexionClient module([] { return false; }, {});
  TVhClientDonnees& client = module.Client();
  auto* base = Nouveau<TBaseSimulee>();
  IPtr<IInterface> garde(base->AsIInterface());
  base->Pendant = [&] {
    EXPECT_TRUE(client.RequeteEnCours());
    EXPECT_NE(client.CommandesEnAttente(), nullptr);
  };
  TelechargerBaseEnRequete(client, *base);
  EXPECT_FALSE(client.RequeteEnCours());
  EXPECT_EQ(client.CommandesEnAttente(), nullptr);

  base->Pendant = [] { throw EConvertError(QStringLiteral("coupure")); };
  EXPECT_THROW(TelechargerBaseEnRequete(client, *base), EConvertError);
  EXPECT_FALSE(client.RequeteEnCours());
  EXPECT_EQ(client.CommandesEnAttente(), nullptr);
}

TEST(ModuleConnexionClient, SimulationSuitLeModeExclusifDuClient)
{
  auto* base = Nouveau<TBaseSimulee>();
  IPtr<ISimulationNetBase> garde(static_cast<ISimulationNetBase*>(base));
  TServeurEssai serveur;
  {
    TModuleConnexionClient module([] { return false; }, [&] { return garde; });
    TVhClientDonnees& client = module.Client();
    client.ConnecterA(QStringLiteral("127.0.0.1"), serveur.Port());
    ASSERT_TRUE(Attendre([&] { return serveur.Socket && client.ConnecteEnTcp(); }));
    serveur.DonnerIdent();
    ASSERT_TRUE(Attendre([&] { return client.IdentConnexion() == 7; }));
    // The server's own flag, then the client's on and off.
    for (const char* hex : {"02010000", "03010000", "03000000"})
      serveur.Envoyer(CM_MODE_EXCLUSIF_MODIFIE, QByteArray::fromHex(hex) + QByteArray(4, '\0'));
    ASSERT_TRUE(Attendre([&] { return base->Journal.size() == 2; }));
    EXPECT_EQ(base->Journal, (QStringList{QStringLiteral("début"), QStringLiteral("fin")}));
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The net base as transaction manager of its in-memory base: installation, the current transaction, closing,
// simulations and their proxies, and the command channel of a real network file.
#include "net/base/NetBaseTrans.h"
#include "core/testing/Essais.h"
#include "core/object/Journaux.h"
#include "core/serial/ProxyServiceInvocable.h"
#include "core/serial/ExceptionsReseau.h"
#include "net/testing/NetXiEssai.h"
#include "net/platform/ObjRegistre.h"
#include <gtest/gtest.h>
#include <functional>

namespace kol::netbasetrans_test {

using netxi_test::TXiFicheEssai;
using netxi_test::TypeFicheEssai;
using TBaseFiches = netxi_test::TBaseXiFiches;

Possede<TNetBaseTrans> NetBase(TBaseXi* ABaseXi, int32_t ANumero = 0, uint32_t AEtats = 0)
{
  return Possede<TNetBaseTrans>(Nouveau<TNetBaseTrans>(ANumero, nullptr, nullptr, nullptr,
                                                       IPtr<IPersonnalisationNetBase>(), nullptr, AEtats, ABaseXi));
}

bool Gere(TBaseXi* ABase, TNetBaseTrans* ANet)
{
  return ABase->Transactions().identite() == ANet->AsIInterface();
}

class NetBaseTrans : public ::testing::Test {
protected:
  uint32_t Fiche(int32_t AValeur)
  {
    TypeFicheEssai f;
    f.Valeur = AValeur;
    return base->Fiches->CreerArticle(f);
  }
  std::unique_ptr<TBaseFiches> base = TBaseXi::Creer<TBaseFiches>();
};

TEST_F(NetBaseTrans, GestionnaireDeLaBaseEnMemoire)
{
  auto autre = TBaseXi::Creer<TBaseFiches>();
  {
    auto net = NetBase(base.get());
    EXPECT_TRUE(Gere(base.get(), net.get()));
    net->SetBaseXi(autre.get());
    EXPECT_FALSE(base->Transactions());
    EXPECT_TRUE(Gere(autre.get(), net.get()));
  }
  EXPECT_FALSE(autre->Transactions()); // the destroyed net base is forgotten

  // a copy of a base leaves the in-memory base to its original
  auto net = NetBase(base.get());
  {
    auto copie = NetBase(base.get(), 0, 1u << cEtatNetBaseCopie);
    EXPECT_TRUE(Gere(base.get(), net.get()));
  }
  EXPECT_TRUE(Gere(base.get(), net.get()));
}

TEST_F(NetBaseTrans, TransactionsParLaBaseEnMemoire)
{
  auto net = NetBase(base.get());
  EXPECT_FALSE(net->EnTransaction());
  IPtr<ITransactionBase> t0, t1;
  base->DemarrerTransaction(false, t0);
  ASSERT_TRUE(t0);
  EXPECT_TRUE(dynamic_cast<TNetTransaction*>(t0.get()));
  EXPECT_TRUE(net->EnTransaction());
  Fiche(1);
  t0->DemarrerSousTransaction(t1);
  Fiche(2);
  IPtr<ITransactionBase> courante;
  net->GetTransaction(courante);
  EXPECT_TRUE(courante == t1);
  EXPECT_FALSE(t1->GetInfosSupplementaires(QStringLiteral("INFOSTRANSPARAMBASE"))); // no "PARAMBASE" here
  // closing rolls back every open transaction, innermost first
  net->FermerBase();
  EXPECT_FALSE(net->EnTransaction());
  for (TXi* t : base->Tables()) EXPECT_FALSE(t->EnTransaction());
  EXPECT_EQ(essai::ClasseEtMessage([&] { t0->Commit(); }), "Exception|GestionOubliFinTransaction");
}

TEST_F(NetBaseTrans, DestructionAvecTransactionOuverte)
{
  IPtr<ITransactionBase> t;
  {
    auto net = NetBase(base.get());
    base->DemarrerTransaction(false, t);
    Fiche(1);
  }
  EXPECT_EQ(base->Fiches->NombreArticles(), 0u);
  EXPECT_FALSE(base->Fiches->EnTransaction());
}

TEST_F(NetBaseTrans, SimulationEtProxies)
{
  auto net = NetBase(base.get());
  auto* locaux = new TListeProxiesServicesInvocables();
  auto* clients = new TListeProxiesServicesInvocables();
  net->SetProxiesLocaux(locaux);
  net->SetProxiesClients(clients);
  EXPECT_EQ(base->Services(), clients);
  EXPECT_FALSE(net->EstEnSimulation());
  IPtr<ITransactionBase> t0, t1;
  base->DemarrerTransaction(true, t0);
  t0->DemarrerSousTransaction(t1);
  EXPECT_TRUE(t1->EstSimulation());
  EXPECT_EQ(net->CompteurSimulation(), 2u);
  EXPECT_EQ(base->Services(), locaux);
  t1->Commit();
  EXPECT_EQ(base->Services(), locaux);
  EXPECT_TRUE(net->EstEnSimulation());
  t0->Rollback();
  EXPECT_EQ(net->CompteurSimulation(), 0u);
  EXPECT_EQ(base->Services(), clients);
  EXPECT_FALSE(net->EstEnSimulation());
  net->TerminerSimulation(); // never below 0
  EXPECT_EQ(net->CompteurSimulation(), 0u);
  // The client's exclusive mode drives the same counter through the narrow interface.
  IPtr<ISimulationNetBase> simulation = Supports<ISimulationNetBase>(static_cast<IBaseTrans*>(net.get()));
  ASSERT_TRUE(simulation);
  simulation->DebuterSimulation();
  EXPECT_EQ(base->Services(), locaux);
  simulation->TerminerSimulation();
  EXPECT_EQ(base->Services(), clients);
  EXPECT_TRUE(NetBase(nullptr, 3)->EstEnSimulation());
}

TEST_F(NetBaseTrans, LaLecturePublieRien)
{
  auto net = NetBase(base.get());
  int appels = 0;
  struct Abonne {
    int* appels;
    void Recevoir(TPublisher*, const TypeCheminEvenement&, void*) { ++*appels; }
  } abonne{&appels};
  base->Publisher()->AbonnerATout(TypeCallbackNotification(&abonne, &Abonne::Recevoir));
  base->Publisher()->Notifier({QStringLiteral("XICS")});
  EXPECT_EQ(appels, 1);
  IPtr<IResultat> erreur;
  net->AvantLecture(erreur);
  base->Publisher()->Notifier({QStringLiteral("XICS")});
  EXPECT_EQ(appels, 1);
}

// A file that is never opened: writing commands to it fails, and so does reopening it.
TEST_F(NetBaseTrans, CanalDeCommandesFichier)
{
  auto* journaux = Nouveau<TJournaux>();
  IPtr<IJournauxEvenements> tenu(journaux);
  journaux->OuvrirJournaux();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, tenu.get());
  auto net = NetBase(base.get());
  net->SetEcritureDirecteEtDiffusionActives(true);
  TListeCommandesModif commandes;
  commandes.emplace_back(Nouveau<TCommandeModification>());

  EXPECT_EQ(essai::ClasseEtMessage([&] { net->CommitCommandes(commandes, true, false); }),
            "EExceptionArretServeurNecessaire|Exception inattendue sur CommitCommandes"); // no channel
  {
    Possede<TNetFichier> fichier(Nouveau<TNetFichier>(net.get(), nullptr, QStringLiteral(".cmd")));
    fichier->SetNomFichier(QStringLiteral("/nulle/part/base.cmd"));
    net->SetCanalCommandes(fichier.get());
    EXPECT_EQ(essai::ClasseEtMessage([&] { net->CommitCommandes(commandes, true, false); }),
              "EExceptionArretServeurNecessaire|TentativeReconnexion en échec");
    IPtr<IJournalEvenements> j;
    journaux->GetJournal(TypeGenreJournalEvenement::GJE_Windows, j);
    EXPECT_EQ(dynamic_cast<TJournalEvenementsMemoire*>(j.get())->Entrees().size(), 1u);
    EXPECT_EQ(commandes.size(), 1u);
  }
  EXPECT_FALSE(net->CanalCommandes()); // told of the file's destruction
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
}

} // namespace kol::netbasetrans_test

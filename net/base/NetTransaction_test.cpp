// Transactions of a net base over a one-table in-memory base, with a stand-in net base whose command channel fails on
// demand.
#include "net/base/NetTransaction.h"
#include "core/testing/Essais.h"
#include "core/object/Journaux.h"
#include "core/object/Extensions.h"
#include "core/serial/ExceptionsReseau.h"
#include "net/testing/NetXiEssai.h"
#include "net/remote/NetNotifiantReseau.h"
#include <gtest/gtest.h>
#include <deque>
#include <functional>

namespace kol::nettransaction_test {

using netxi_test::TXiFicheEssai;
using netxi_test::TypeFicheEssai;
using TBaseFiches = netxi_test::TBaseXiFiches;

int CommandesLiberees = 0;

class TCommandeEssai : public TCommandeModification {
  KOL_SERIALISABLE(TCommandeEssai, TCommandeModification)
  explicit TCommandeEssai(int ANumero = 0) : TCommandeModification(false), Numero(ANumero) {}
  ~TCommandeEssai() override { ++CommandesLiberees; }
  // An alias of its own: "MA" belongs to the article command.
  static IPtr<IMetaInfo> AliasCommande()
  {
    return TSingletonMetaInfo::GetMetaInfo(GuidDe("{7A2C94E0-5B1D-4F63-8E07-C3D95B1A6F28}"), QStringLiteral("XT"));
  }
  int Numero;
};

TListeCommandesModif Commandes(std::initializer_list<int> ANumeros)
{
  TListeCommandesModif l;
  for (int n : ANumeros) l.emplace_back(Nouveau<TCommandeEssai>(n));
  return l;
}

// What the channel does on each call, in turn; once the list is used up every call succeeds.
enum class TypeIssue { Ecrit, EchecCommande, EchecFichier, EchecFichierSansResultat, EchecAutre };

// Undo information that records what its transaction did with it.
class TInfosEssai : public TInfosTransactionSupplementaire {
public:
  TInfosEssai(const QString& ANom, QStringList& AJournal) : TInfosTransactionSupplementaire(ANom), FJournal(AJournal) {}
  ~TInfosEssai() override { FJournal << FNom + QStringLiteral(" libérée"); }
  void Rollback() override { FJournal << FNom + QStringLiteral(" rollback"); }
  void Commit() override { FJournal << FNom + QStringLiteral(" commit"); }

private:
  QStringList& FJournal;
};

// The net base as transactions see it.
class TNetBaseTransEssai : public TObjetInterfacable, public virtual INetBaseTrans, public IDestinationCommandes {
  KOL_CLASSE(TNetBaseTransEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IBaseTrans, INetBaseTrans)
  explicit TNetBaseTransEssai(TBaseXi* ABaseXi) : TObjetInterfacable(false), BaseXi(ABaseXi) {}

  void DemarrerTransaction(bool ASimulation, IPtr<ITransactionBase>& ATransaction) override
  {
    auto* t = Nouveau<TNetTransaction>(this, ASimulation, BaseXi);
    ATransaction = IPtr<ITransactionBase>(t);
    t->Ouvrir();
    if (AvecInfos)
      t->AjouterInfosSupplementaires({new TInfosEssai(QStringLiteral("A%1").arg(t->Niveau()), Journal),
                                      new TInfosEssai(QStringLiteral("B%1").arg(t->Niveau()), Journal)});
  }
  void GetTransaction(IPtr<ITransactionBase>& ATransaction) override { ATransaction = Courante; }
  void SetTransaction(ITransactionBase* ATransaction) override
  {
    Courante = Supports<ITransactionNetBase>(ATransaction);
  }
  bool EstEnSimulation() override { return Numero != 0 || (Courante && Courante->EstSimulation()); }
  void DebuterSimulation() override { ++CompteurSimulation; }
  void TerminerSimulation() override
  {
    if (CompteurSimulation > 0) --CompteurSimulation;
  }
  void CommitCommandes(TListeCommandesModif& ACommandes, bool AReconnexion, bool AEcrireEtAbandonner) override
  {
    CommitCommandesSur(*this, ACommandes, AReconnexion, AEcrireEtAbandonner);
  }

  bool DiffusionCommandesActive() override { return Diffusion; }
  void EcrireSurCanalCommandes(const std::vector<TCommandeModification*>& ACommandes) override
  {
    const TypeIssue issue = Issues.empty() ? TypeIssue::Ecrit : Issues.front();
    if (!Issues.empty()) Issues.pop_front();
    switch (issue) {
    case TypeIssue::Ecrit:
      for (auto* c : ACommandes) Ecrites << static_cast<TCommandeEssai*>(c)->Numero;
      return;
    case TypeIssue::EchecCommande: throw EExceptionEcritureCommande(NouvelleErreur(QStringLiteral("commande")));
    case TypeIssue::EchecFichier: throw EExceptionEcritureFichier(NouvelleErreur(QStringLiteral("disque plein")));
    case TypeIssue::EchecFichierSansResultat: throw EExceptionEcritureFichier(IPtr<IResultat>());
    case TypeIssue::EchecAutre: throw EConvertError(QStringLiteral("autre"));
    }
  }
  void ReouvrirCanalCommandes() override
  {
    ++Reouvertures;
    if (ReouvertureEchoue)
      throw EExceptionEcritureFichier(NouvelleErreur(QStringLiteral("RéOuverture fichier impossible")));
  }
  TNetNotifiantReseau* NotifiantCommandes() override { return Notifiant.get(); }

  TBaseXi* BaseXi;
  IPtr<ITransactionNetBase> Courante;
  int32_t Numero = 0;
  uint32_t CompteurSimulation = 0;
  bool AvecInfos = false;
  QStringList Journal;
  bool Diffusion = true;
  std::deque<TypeIssue> Issues;
  bool ReouvertureEchoue = false;
  int Reouvertures = 0;
  QList<int> Ecrites;
  std::unique_ptr<TNetNotifiantReseau> Notifiant;
};

class NetTransaction : public ::testing::Test {
protected:
  void SetUp() override
  {
    CommandesLiberees = 0;
    TCommandeEssai::DeclarerMetaInfoClasse();
  }
  uint32_t Fiche(int32_t AValeur)
  {
    TypeFicheEssai f;
    f.Valeur = AValeur;
    return base->Fiches->CreerArticle(f);
  }
  IPtr<ITransactionBase> Demarrer(bool ASimulation = false)
  {
    IPtr<ITransactionBase> t;
    trans.DemarrerTransaction(ASimulation, t);
    return t;
  }
  TNetTransaction* Net(const IPtr<ITransactionBase>& t) { return dynamic_cast<TNetTransaction*>(t.get()); }
  uint32_t Nombre() const { return base->Fiches->NombreArticles(); }

  std::unique_ptr<TBaseFiches> base = TBaseXi::Creer<TBaseFiches>();
  TNetBaseTransEssai trans{base.get()};
};

TEST_F(NetTransaction, NiveauxEtChaine)
{
  auto t0 = Demarrer();
  EXPECT_EQ(t0->Niveau(), 0);
  EXPECT_TRUE(trans.Courante == t0);
  IPtr<ITransactionBase> t1;
  t0->DemarrerSousTransaction(t1);
  EXPECT_EQ(t1->Niveau(), 1);
  IPtr<ITransactionBase> parente;
  t1->GetTransactionParente(parente);
  EXPECT_TRUE(parente == t0);
  EXPECT_TRUE(trans.Courante == t1);
  t1->Commit();
  EXPECT_TRUE(trans.Courante == t0);
  t0->Commit();
  EXPECT_FALSE(trans.Courante);
}

TEST_F(NetTransaction, CommitEtRollbackDesTablesParNiveau)
{
  Fiche(1);
  auto t0 = Demarrer();
  Fiche(2);
  auto t1 = Demarrer();
  Fiche(3);
  t1->Rollback();
  EXPECT_EQ(Nombre(), 2u);
  auto t2 = Demarrer();
  Fiche(4);
  t2->Commit();
  EXPECT_EQ(Nombre(), 3u);
  t0->Rollback(); // the committed inner level goes with its parent
  EXPECT_EQ(Nombre(), 1u);
  for (TXi* t : base->Tables()) EXPECT_FALSE(t->EnTransaction());
}

TEST_F(NetTransaction, InfosSupplementaires)
{
  trans.AvecInfos = true;
  auto t0 = Demarrer();
  auto t1 = Demarrer();
  EXPECT_EQ(t1->GetInfosSupplementaires(QStringLiteral("B1")),
            dynamic_cast<TNetTransaction*>(t1.get())->GetInfosSupplementaires(QStringLiteral("B1")));
  EXPECT_TRUE(t1->GetInfosSupplementaires(QStringLiteral("A1")));
  EXPECT_FALSE(t1->GetInfosSupplementaires(QStringLiteral("a1"))); // exact names
  EXPECT_FALSE(t1->GetInfosSupplementaires(QStringLiteral("A0")));
  t1->Rollback();
  t0->Commit();
  EXPECT_EQ(trans.Journal, QStringList({"A1 rollback", "B1 rollback", "A0 commit", "B0 commit"}));
  trans.Journal.clear();
  t1.reset();
  t0.reset();
  EXPECT_EQ(trans.Journal, QStringList({"A1 libérée", "B1 libérée", "A0 libérée", "B0 libérée"}));
}

TEST_F(NetTransaction, SimulationHeriteeEtCompteur)
{
  auto t0 = Demarrer(true);
  EXPECT_TRUE(trans.EstEnSimulation());
  IPtr<ITransactionBase> t1;
  t0->DemarrerSousTransaction(t1);
  EXPECT_TRUE(t1->EstSimulation());
  EXPECT_TRUE(trans.EstEnSimulation());
  EXPECT_EQ(trans.CompteurSimulation, 2u);
  t1->Commit();
  EXPECT_EQ(trans.CompteurSimulation, 1u);
  EXPECT_TRUE(trans.EstEnSimulation());
  t0->Rollback();
  EXPECT_EQ(trans.CompteurSimulation, 0u);
  EXPECT_FALSE(trans.EstEnSimulation());

  // a simulation inside a real transaction: only the inner level simulates
  auto r0 = Demarrer(false);
  auto r1 = Demarrer(true);
  EXPECT_FALSE(r0->EstSimulation());
  EXPECT_EQ(trans.CompteurSimulation, 1u);
  r1->Commit();
  EXPECT_FALSE(trans.EstEnSimulation());
  r0->Commit();
  trans.Numero = 2; // another base than the published one
  EXPECT_TRUE(trans.EstEnSimulation());
}

TEST_F(NetTransaction, GestionOubliFinTransaction)
{
  trans.AvecInfos = true;
  Fiche(1);
  auto t0 = Demarrer();
  Fiche(2);
  auto t1 = Demarrer(true);
  Fiche(3);
  auto t2 = Demarrer();
  Fiche(4);
  Net(t2)->AjouterCommandes(Commandes({1, 2}));
  EXPECT_EQ(essai::ClasseEtMessage([&] { t0->Commit(); }), "Exception|GestionOubliFinTransaction");
  EXPECT_EQ(Nombre(), 1u);
  EXPECT_FALSE(trans.Courante);
  EXPECT_EQ(trans.CompteurSimulation, 0u);
  EXPECT_EQ(CommandesLiberees, 2);
  EXPECT_EQ(trans.Journal,
            QStringList({"A2 rollback", "B2 rollback", "A1 rollback", "B1 rollback", "A0 rollback", "B0 rollback"}));

  // from the middle of the chain: the outer level stays current
  auto u0 = Demarrer();
  auto u1 = Demarrer();
  Fiche(5);
  auto u2 = Demarrer();
  EXPECT_EQ(essai::ClasseEtMessage([&] { u1->Rollback(); }), "Exception|GestionOubliFinTransaction");
  EXPECT_TRUE(trans.Courante == u0);
  EXPECT_EQ(Nombre(), 1u);

  // ended twice, or after its parent: the chain is left alone
  EXPECT_EQ(essai::ClasseEtMessage([&] { u1->Commit(); }), "Exception|GestionOubliFinTransaction");
  auto v1 = Demarrer();
  EXPECT_EQ(v1->Niveau(), 1);
  EXPECT_EQ(essai::ClasseEtMessage([&] { u2->Rollback(); }), "Exception|GestionOubliFinTransaction");
  EXPECT_TRUE(trans.Courante == v1);
  v1->Commit();
  u0->Commit();
  EXPECT_FALSE(trans.Courante);
}

TEST_F(NetTransaction, CommandesRemonteesPuisCommitees)
{
  trans.Notifiant = std::make_unique<TNetNotifiantReseau>(100, 0, 10);
  trans.Notifiant->CommencerTraitementReseau(); // keeps what it is given
  auto t0 = Demarrer();
  Net(t0)->AjouterCommandes(Commandes({1}));
  auto t1 = Demarrer();
  Net(t1)->AjouterCommandes(Commandes({2, 3}));
  t1->Commit();
  EXPECT_TRUE(trans.Ecrites.isEmpty());
  EXPECT_EQ(Net(t0)->NombreCommandes(), 3);
  auto t2 = Demarrer();
  Net(t2)->AjouterCommandes(Commandes({4}));
  t2->Rollback();
  EXPECT_EQ(CommandesLiberees, 1);
  t0->Commit();
  EXPECT_EQ(trans.Ecrites, QList<int>({1, 2, 3}));
  EXPECT_EQ(trans.Notifiant->NombreEnAttente(), 3);
  EXPECT_EQ(Net(t0)->NombreCommandes(), 0);
}

class CommitCommandes : public NetTransaction {
protected:
  void SetUp() override
  {
    NetTransaction::SetUp();
    journaux = Nouveau<TJournaux>();
    tenu = IPtr<IJournauxEvenements>(journaux);
    journaux->OuvrirJournaux();
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, tenu.get());
    trans.Notifiant = std::make_unique<TNetNotifiantReseau>(100, 0, 10);
    trans.Notifiant->CommencerTraitementReseau();
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }
  std::vector<TEntreeJournal> Entrees()
  {
    IPtr<IJournalEvenements> j;
    journaux->GetJournal(TypeGenreJournalEvenement::GJE_Windows, j);
    return dynamic_cast<TJournalEvenementsMemoire*>(j.get())->Entrees();
  }
  TJournaux* journaux = nullptr;
  IPtr<IJournauxEvenements> tenu;
};

TEST_F(CommitCommandes, DiffusionEtAbandon)
{
  struct Cas {
    bool diffusion, abandon;
    bool ecrites;
    int enAttente, liberees, restantes;
  };
  const Cas cas[] = {
      {true, false, true, 2, 0, 0},
      {true, true, true, 2, 0, 0},    // broadcasting wins over discarding
      {false, true, true, 0, 2, 0},   // written, then freed
      {false, false, false, 0, 0, 2}, // neither written nor passed on
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.diffusion << c.abandon);
    trans.Ecrites.clear();
    trans.Notifiant = std::make_unique<TNetNotifiantReseau>(100, 0, 10);
    trans.Notifiant->CommencerTraitementReseau();
    CommandesLiberees = 0;
    trans.Diffusion = c.diffusion;
    auto l = Commandes({7, 8});
    trans.CommitCommandes(l, true, c.abandon);
    EXPECT_EQ(!trans.Ecrites.isEmpty(), c.ecrites);
    EXPECT_EQ(trans.Notifiant->NombreEnAttente(), c.enAttente);
    EXPECT_EQ(CommandesLiberees, c.liberees);
    EXPECT_EQ(int(l.size()), c.restantes);
  }
  // an empty list: nothing, even when writing would fail
  trans.Issues = {TypeIssue::EchecAutre};
  TListeCommandesModif vide;
  EXPECT_EQ(essai::ClasseEtMessage([&] { trans.CommitCommandes(vide, true, false); }), "");
  EXPECT_EQ(trans.Issues.size(), 1u);
}

TEST_F(CommitCommandes, EchecsDuCanal)
{
  struct Cas {
    const char* nom;
    std::deque<TypeIssue> issues;
    bool reouvertureEchoue;
    std::string message;
    int entrees;
    int reouvertures;
    int enAttente;
  };
  const std::string arret = "EExceptionArretServeurNecessaire|";
  const Cas cas[] = {
      {"commande", {TypeIssue::EchecCommande}, false, arret + "EExceptionEcritureCommande", 0, 0, 0},
      {"autre", {TypeIssue::EchecAutre}, false, arret + "Exception inattendue sur CommitCommandes", 0, 0, 0},
      {"reprise réussie", {TypeIssue::EchecFichier}, false, "", 1, 1, 2},
      {"reprise en échec",
       {TypeIssue::EchecFichier, TypeIssue::EchecFichier},
       false,
       arret + "TentativeReconnexion en échec",
       2,
       1,
       0},
      {"réouverture en échec", {TypeIssue::EchecFichier}, true, arret + "TentativeReconnexion en échec", 1, 1, 0},
      {"reprise puis autre",
       {TypeIssue::EchecFichier, TypeIssue::EchecAutre},
       false,
       arret + "TentativeReconnexion en échec",
       1,
       1,
       0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    journaux->OuvrirJournaux();
    IPtr<IJournalEvenements> j;
    journaux->GetJournal(TypeGenreJournalEvenement::GJE_Windows, j);
    dynamic_cast<TJournalEvenementsMemoire*>(j.get())->Vider();
    trans.Notifiant = std::make_unique<TNetNotifiantReseau>(100, 0, 10);
    trans.Notifiant->CommencerTraitementReseau();
    trans.Issues = c.issues;
    trans.ReouvertureEchoue = c.reouvertureEchoue;
    trans.Reouvertures = 0;
    auto l = Commandes({1, 2});
    EXPECT_EQ(essai::ClasseEtMessage([&] { trans.CommitCommandes(l, true, false); }), c.message);
    EXPECT_EQ(int(Entrees().size()), c.entrees);
    EXPECT_EQ(trans.Reouvertures, c.reouvertures);
    EXPECT_EQ(trans.Notifiant->NombreEnAttente(), c.enAttente);
  }
  const auto e = Entrees();
  ASSERT_FALSE(e.empty());
  EXPECT_EQ(e[0].Categorie, QStringLiteral("Base"));
  EXPECT_EQ(e[0].Priorite, QStringLiteral("Anomalie"));
  EXPECT_EQ(e[0].Information, QStringLiteral("Erreur écriture article mode client/serveur"));
  EXPECT_EQ(e[0].Detail, QStringLiteral("disque plein"));
  EXPECT_EQ(e[0].Niveau, 1u);
}

TEST_F(CommitCommandes, SansReconnexionEtSansResultat)
{
  trans.Issues = {TypeIssue::EchecFichierSansResultat};
  auto l = Commandes({1});
  EXPECT_EQ(essai::ClasseEtMessage([&] { trans.CommitCommandes(l, false, false); }), "EExceptionEcritureFichier|");
  ASSERT_EQ(Entrees().size(), 1u);
  EXPECT_EQ(Entrees()[0].Detail, QStringLiteral("Erreur écriture article mode client/serveur"));
  EXPECT_EQ(trans.Reouvertures, 0);
  EXPECT_EQ(l.size(), 1u);
}

TEST_F(CommitCommandes, EchecAuCommitDeLaTransaction)
{
  Fiche(1);
  auto t0 = Demarrer();
  Fiche(2);
  Net(t0)->AjouterCommandes(Commandes({1}));
  trans.Issues = {TypeIssue::EchecCommande};
  EXPECT_EQ(essai::ClasseEtMessage([&] { t0->Commit(); }),
            "EExceptionArretServeurNecessaire|EExceptionEcritureCommande");
  // the tables' work is kept and the base is out of the transaction
  EXPECT_EQ(Nombre(), 2u);
  EXPECT_FALSE(trans.Courante);
  t0.reset();
  EXPECT_EQ(CommandesLiberees, 1);
}

} // namespace kol::nettransaction_test

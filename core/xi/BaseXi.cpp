#include "core/xi/BaseXi.h"
#include "core/serial/ProxyServiceInvocable.h"
#include <exception>

namespace kol {

// ---- TPublisherBaseXi ----

bool TPublisherBaseXi::NotificationsBloquees()
{
  return FBase && FBase->Transactions() && FBase->Transactions()->EstEnSimulation();
}

TypeCheminEvenement TPublisherBaseXi::CheminTable(const TXi* ATable, TypeOperation AOperation, uint32_t ANumero)
{
  TypeCheminEvenement chemin{TVHEvent::Xics};
  if (ATable) chemin << ATable->ClassName();
  if (AOperation != TypeOperation::cNotifGenerique || ANumero != 0) chemin << TVHEvent::ToEvent(AOperation);
  if (ANumero != 0) chemin << QString::number(ANumero);
  return chemin;
}

bool TPublisherBaseXi::AbonnerTable(const TXi* ATable, TypeOperation AOperation, uint32_t ANumero,
                                    const TypeCallbackNotification& ACallback)
{
  if (!Abonner(CheminTable(ATable, AOperation, ANumero), ACallback)) return false;
  ++FAbonnementsParTable[ATable];
  return true;
}

bool TPublisherBaseXi::DesabonnerTable(const TXi* ATable, TypeOperation AOperation, uint32_t ANumero,
                                       const TypeCallbackNotification& ACallback)
{
  if (!Desabonner(CheminTable(ATable, AOperation, ANumero), ACallback)) return false;
  const auto it = FAbonnementsParTable.find(ATable);
  if (it != FAbonnementsParTable.end() && --it->second <= 0) FAbonnementsParTable.erase(it);
  return true;
}

int32_t TPublisherBaseXi::NombreAbonnements(const TXi* ATable) const
{
  const auto it = FAbonnementsParTable.find(ATable);
  return it == FAbonnementsParTable.end() ? 0 : it->second;
}

void TPublisherBaseXi::NotifierTable(const TXi* ATable, TypeOperation AOperation, void* AArg, uint32_t ANumero)
{
  if (FAbonnementsParTable.empty()) return;
  if (!FAbonnementsParTable.contains(ATable) && !FAbonnementsParTable.contains(nullptr)) return;
  if (NotificationsBloquees()) return;
  Notifier(CheminTable(ATable, AOperation, ANumero), AArg);
}

// ---- TBaseXi ----

TBaseXi::TBaseXi(int32_t ANumero)
    : FSingletons(std::make_unique<TCollectionSingletonsTransactionnels>()),
      FGestionnairesArticlesInitiaux(std::make_unique<TGestionnairesArticlesInitiaux>()), FNumero(ANumero),
      FAssociations(std::make_unique<TAssocParGenreValeurEtTable>()),
      FPublisher(std::make_unique<TPublisherBaseXi>(this))
{}

TBaseXi::~TBaseXi()
{
  FGestionnairesArticlesInitiaux.reset();
  FSingletons.reset();
  FRequetes.clear();
  FTablesParClasse.clear();
  FTablesParAncetre.clear();
  FTables.clear();
  FParametres.clear();
  FPublisher.reset();
  FAssociations.reset();
  FObjetsParClasse.clear();
  FObjets.clear();
}

void TBaseXi::Construire()
{
  // tables before associations, associations before references (a genre reference takes its association when
  // declared), tables before queries
  CreerParametres();
  CreerTables();
  DeclarerAssociations();
  DeclarerReferencesTables();
  CreerRequetes();
  CreerRequetesVisu();
}

TParametresBase* TBaseXi::AjouterParametres(TParametresBase* ABloc)
{
  FParametres.emplace_back(ABloc);
  ABloc->SetPublisher(FPublisher.get());
  return ABloc;
}

TXiClientServeur_* TBaseXi::AjouterTable(TXiClientServeur_* ATable)
{
  FTables.emplace_back(ATable);
  FTablesParClasse[ATable->ClassType()] = ATable;
  return ATable;
}

TRequetesXi* TBaseXi::AjouterRequetes(TRequetesXi* ARequetes)
{
  FRequetes.emplace_back(ARequetes);
  return ARequetes;
}

TXiClientServeur_* TBaseXi::GetTableParIndice(int32_t AIndice) const
{
  return AIndice >= 0 && AIndice < NombreTables() ? FTables[size_t(AIndice)].get() : nullptr;
}

TXiClientServeur_* TBaseXi::GetTable(TClasse AClasse) const
{
  const auto it = FTablesParClasse.find(AClasse);
  return it == FTablesParClasse.end() ? nullptr : it->second;
}

TXiClientServeur_* TBaseXi::TableDeClasse(TClasse AClasse)
{
  if (TXiClientServeur_* t = GetTable(AClasse)) return t;
  if (const auto it = FTablesParAncetre.find(AClasse); it != FTablesParAncetre.end()) return it->second;
  for (const auto& t : FTables)
    if (t->InheritsFrom(AClasse)) {
      FTablesParAncetre[AClasse] = t.get();
      return t.get();
    }
  return nullptr;
}

std::vector<TXi*> TBaseXi::Tables() const
{
  std::vector<TXi*> r;
  r.reserve(FTables.size());
  for (const auto& t : FTables) r.push_back(t.get());
  return r;
}

IPtr<IInterface> TBaseXi::ServiceParGuid(const TGUID& AGuid) const
{
  if (!FServices || !FServices->ProxyRecense(AGuid)) return {};
  return FServices->GetService(AGuid);
}

void TBaseXi::DemarrerTransaction(bool AArgument, IPtr<ITransactionBase>& ATransaction)
{
  ATransaction = nullptr;
  if (FTransactions) FTransactions->DemarrerTransaction(AArgument, ATransaction);
}

void TBaseXi::DeclarerGestionnaireArticlesInitiaux(TClasse AClasseTable,
                                                   const IPtr<IGestionnaireArticlesInitiaux>& AGestionnaire)
{
  FGestionnairesArticlesInitiaux->DeclarerGestionnaireArticlesInitiaux(AClasseTable, AGestionnaire);
}

void TBaseXi::GererArticlesInitiaux(TClasse AClasseTable, bool AIndicateur)
{
  FGestionnairesArticlesInitiaux->GererArticlesInitiaux(*this, AClasseTable, AIndicateur);
}

TClasse TBaseXi::ClasseTable(int32_t AIndice) const
{
  const TXiClientServeur_* t = GetTableParIndice(AIndice);
  return t ? t->ClassType() : nullptr;
}

int32_t TBaseXi::NombreArticlesTable(TClasse AClasseTable) const
{
  const TXiClientServeur_* t = GetTable(AClasseTable);
  return t ? int32_t(t->NombreArticles()) : -1;
}

void TBaseXi::DeclarerReferencesTables()
{
  for (const auto& t : FTables) t->FixerAssocGenre(FAssociations.get());
  for (const auto& t : FTables) t->DeclarerReferencements();
}

void TBaseXi::DeclarerValeursInterditesTables()
{
  for (const auto& t : FTables) t->OublierValeursInterdites();
  for (const auto& t : FTables) t->DeclarerValeursInterdites();
}

void TBaseXi::Vider()
{
  for (const auto& t : FTables) t->Vider();
  FSingletons->Initialiser();
  InitialiserParametres();
}

void TBaseXi::SupprimerArticlesNonReferences()
{
  for (TClasse classe : ClassesTablesANettoyer()) {
    TXiClientServeur_* table = GetTable(classe);
    if (!table) continue;
    for (uint32_t n : table->ListeNumeros()) {
      if (table->NombreReferencements(n) != 0) continue;
      try {
        table->SupprimerArticle(n);
      } catch (const std::exception&) {
        // a refused deletion keeps its article; the others go on
      }
    }
  }
}

// ---- TSetupBaseXi ----

void TSetupBaseXi::FixerTransactions(TBaseXi* ABase, const IPtr<IBaseTrans>& ATransactions)
{
  ABase->FTransactions = ATransactions;
}

void TSetupBaseXi::FixerServices(TBaseXi* ABase, TListeProxiesServicesInvocables* AServices)
{
  if (ABase->FServices != AServices) ABase->SetServices(AServices);
}

bool TSetupBaseXi::EnTransaction(const TBaseXi* ABase)
{
  if (!ABase->FTransactions) return false;
  IPtr<ITransactionBase> t;
  ABase->FTransactions->GetTransaction(t);
  return bool(t);
}

void TSetupBaseXi::DemarrerTransactionTables(TBaseXi* ABase, TypeTransactionBaseXi& ATransaction)
{
  const std::vector<TXi*> tables = ABase->Tables();
  TSetupTransactionsXi::DemarrerTransactionTables(tables, ABase->FSingletons.get(), ATransaction);
}

void TSetupBaseXi::CommitTables(TypeTransactionBaseXi& ATransaction)
{
  TSetupTransactionsXi::CommitTables(ATransaction);
}

void TSetupBaseXi::RollbackTables(TypeTransactionBaseXi& ATransaction)
{
  TSetupTransactionsXi::RollbackTables(ATransaction);
}

void TSetupBaseXi::AbandonnerTransactionTables(TypeTransactionBaseXi& ATransaction)
{
  TSetupTransactionsXi::AbandonnerTransactionTables(ATransaction);
}

} // namespace kol

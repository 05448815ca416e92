#include "core/xi/Transactions.h"
#include "core/xi/ObjetTransactionnel.h"
#include <algorithm>

namespace kol {

TXi* TXi::InitTransaction()
{
  ++FNbTransactionsDemandees;
  return this;
}

int32_t TXi::NiveauTransaction() const
{
  int32_t n = 0;
  for (const TInfosTransaction* t = FInfosTransaction; t; t = t->Englobante()) ++n;
  return n;
}

std::unique_ptr<TEtatXi> TXi::CreerEtat() const
{
  auto e = std::make_unique<TEtatXi>();
  e->FInfosTransaction = FInfosTransaction;
  e->FNbTransactionsDemandees = FNbTransactionsDemandees;
  e->FNombreArticles = FNombreArticles;
  return e;
}

void TXi::CopierEtat(const TEtatXi& ASource)
{
  FInfosTransaction = ASource.FInfosTransaction;
  FNbTransactionsDemandees = ASource.FNbTransactionsDemandees;
  FNombreArticles = ASource.FNombreArticles;
}

void TXi::OuvrirTransaction()
{
  --FNbTransactionsDemandees;
  auto niveau = std::make_unique<TInfosTransaction>();
  niveau->FSnapshot = CreerEtat(); // its pending count: the begins this level absorbs
  niveau->FTag = FInfosTransaction ? FInfosTransaction->FTag + 4 : 4;
  niveau->FEtatsHooks.reserve(FHooks.size());
  for (THookXi* h : FHooks) niveau->FEtatsHooks.push_back({h, h->InitTransaction()});
  FNumerosLibres.InitTrans();
  FArticles.InitTrans();
  FInfosTransaction = niveau.release();
  FNbTransactionsDemandees = 0;
}

void TXi::CommitEnregistrementsNiveau(TInfosTransaction& ANiveau)
{
  TInfosTransaction* englobante = ANiveau.Englobante();
  for (const auto& s : ANiveau.FSauvegardes) {
    s.Article->FTransaction = s.Sauvegarde->FTransaction;
    if (!englobante || englobante->TouchePar(s.Article)) {
      FAllocateurSauvegardes.DetruireObjet(s.Sauvegarde);
    } else {
      englobante->FSauvegardes.push_back(s);
      s.Article->FTransaction = englobante->FTag + 2;
    }
  }
  ANiveau.FSauvegardes.clear();
  for (TArticleXi_* a : ANiveau.FSupprimes) {
    if (!englobante) {
      DetruireArticle(a);
    } else if (englobante->CreeDans(a)) {
      auto& crees = englobante->FCrees;
      const auto it = std::find(crees.rbegin(), crees.rend(), a);
      if (it != crees.rend()) crees.erase(std::next(it).base());
      DetruireArticle(a);
    } else {
      englobante->FSupprimes.push_back(a);
    }
  }
  ANiveau.FSupprimes.clear();
  for (TArticleXi_* a : ANiveau.FCrees) {
    if (englobante) {
      a->FTransaction = englobante->FTag + 1;
      englobante->FCrees.push_back(a);
    } else {
      a->FTransaction = -2;
    }
  }
  ANiveau.FCrees.clear();
}

void TXi::RollbackEnregistrementsNiveau(TInfosTransaction& ANiveau)
{
  for (const auto& s : ANiveau.FSauvegardes) {
    FDescription.Copier(Enregistrement(s.Sauvegarde), Enregistrement(s.Article));
    s.Article->FTransaction = s.Sauvegarde->FTransaction;
    FAllocateurSauvegardes.DetruireObjet(s.Sauvegarde);
  }
  ANiveau.FSauvegardes.clear();
  for (TArticleXi_* a : ANiveau.FCrees) DetruireArticle(a);
  ANiveau.FCrees.clear();
  // the deleted articles come back with the slot array
  ANiveau.FSupprimes.clear();
}

void TXi::Commit()
{
  if (FNbTransactionsDemandees > 0) {
    --FNbTransactionsDemandees;
    return;
  }
  if (!FInfosTransaction) throw Exception(XiObj_RS_AucuneTransaction);
  if (FInfosTransaction->FSnapshot->FNbTransactionsDemandees > 0) {
    --FInfosTransaction->FSnapshot->FNbTransactionsDemandees;
    return;
  }
  std::unique_ptr<TInfosTransaction> niveau(FInfosTransaction);
  CommitEnregistrementsNiveau(*niveau);
  FInfosTransaction = niveau->Englobante();
  FNumerosLibres.Commit();
  FArticles.Commit();
  for (auto& e : niveau->FEtatsHooks) {
    e.Hook->Commit(e.Etat.get());
    e.Etat.reset();
  }
}

void TXi::Rollback()
{
  if (FNbTransactionsDemandees > 0) {
    --FNbTransactionsDemandees;
    return;
  }
  if (!FInfosTransaction) throw Exception(XiObj_RS_AucuneTransaction);
  std::unique_ptr<TInfosTransaction> niveau(FInfosTransaction);
  RollbackEnregistrementsNiveau(*niveau);
  FInfosTransaction = nullptr;
  for (auto& e : niveau->FEtatsHooks) {
    e.Hook->Rollback(e.Etat.get());
    e.Etat.reset();
  }
  FNumerosLibres.Rollback();
  // back to the enclosing level, with the begins this level absorbed pending again
  CopierEtat(*niveau->FSnapshot);
  FArticles.Rollback();
}

void TSetupTransactionsXi::DemarrerTransactionTables(std::span<TXi* const> ATables,
                                                     TCollectionSingletonsTransactionnels* ASingletons,
                                                     TypeTransactionBaseXi& ATransaction)
{
  ATransaction.Tables.assign(ATables.size(), nullptr);
  for (size_t i = 0; i < ATables.size(); ++i)
    if (ATables[i]) ATransaction.Tables[i] = ATables[i]->InitTransaction();
  ATransaction.Singletons = ASingletons;
}

void TSetupTransactionsXi::CommitTables(TypeTransactionBaseXi& ATransaction)
{
  for (TXi* t : ATransaction.Tables)
    if (t) t->Commit();
  if (ATransaction.Singletons) ATransaction.Singletons->Commit();
  AbandonnerTransactionTables(ATransaction);
}

void TSetupTransactionsXi::RollbackTables(TypeTransactionBaseXi& ATransaction)
{
  for (TXi* t : ATransaction.Tables)
    if (t) t->Rollback();
  if (ATransaction.Singletons) ATransaction.Singletons->Rollback();
  AbandonnerTransactionTables(ATransaction);
}

void TSetupTransactionsXi::AbandonnerTransactionTables(TypeTransactionBaseXi& ATransaction)
{
  ATransaction.Tables.clear();
  ATransaction.Singletons = nullptr;
}

} // namespace kol

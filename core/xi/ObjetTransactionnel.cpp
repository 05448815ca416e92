#include "core/xi/ObjetTransactionnel.h"

namespace kol {

TObjetTransactionnel::~TObjetTransactionnel()
{
  // only this class's part is left to roll back here; derived classes have already gone
  while (EnTransaction()) TObjetTransactionnel::Rollback();
}

int32_t TObjetTransactionnel::NiveauTransaction() const
{
  int32_t n = 0;
  for (const TObjetTransactionnel* o = this; o; o = o->FBackup.get()) {
    n += int32_t(o->FNbDemandesTransactions);
    if (o->FBackup) ++n;
  }
  return n;
}

void TObjetTransactionnel::InstallerSauvegarde(std::unique_ptr<TObjetTransactionnel> ACopie)
{
  ACopie->FNbDemandesTransactions = FNbDemandesTransactions - 1;
  ACopie->FBackup = std::move(FBackup);
  FNbDemandesTransactions = 0;
  FBackup = std::move(ACopie);
}

void TObjetTransactionnel::Commit()
{
  if (FNbDemandesTransactions > 0) {
    --FNbDemandesTransactions;
    return;
  }
  if (!FBackup) return;
  if (FBackup->FNbDemandesTransactions > 0) {
    --FBackup->FNbDemandesTransactions;
    return;
  }
  std::unique_ptr<TObjetTransactionnel> sauvegarde = std::move(FBackup);
  FBackup = std::move(sauvegarde->FBackup);
  sauvegarde->LibererSauvegarde();
}

void TObjetTransactionnel::Rollback()
{
  if (FNbDemandesTransactions > 0) {
    --FNbDemandesTransactions;
    return;
  }
  if (!FBackup) {
    AnnulerSansSauvegarde();
    return;
  }
  std::unique_ptr<TObjetTransactionnel> sauvegarde = std::move(FBackup);
  RestaurerDepuis(*sauvegarde);
  FNbDemandesTransactions = sauvegarde->FNbDemandesTransactions;
  FBackup = std::move(sauvegarde->FBackup);
  sauvegarde->LibererSauvegarde();
}

TObjetTransactionnel* TCollectionSingletonsTransactionnels::Ajouter(std::unique_ptr<TObjetTransactionnel> AObjet)
{
  const TClasse c = AObjet->ClassType();
  TObjetTransactionnel* o = AObjet.get();
  for (auto& [classe, objet] : FObjets)
    if (classe == c) {
      objet = std::move(AObjet);
      return o;
    }
  FObjets.emplace_back(c, std::move(AObjet));
  return o;
}

TObjetTransactionnel* TCollectionSingletonsTransactionnels::Objet(TClasse AClasse) const
{
  for (const auto& [classe, objet] : FObjets)
    if (classe == AClasse) return objet.get();
  return nullptr;
}

void TCollectionSingletonsTransactionnels::Initialiser()
{
  for (auto& e : FObjets) e.second->Initialiser();
}
void TCollectionSingletonsTransactionnels::InitTransaction()
{
  for (auto& e : FObjets) e.second->InitTransaction();
}
void TCollectionSingletonsTransactionnels::Commit()
{
  for (auto& e : FObjets) e.second->Commit();
}
void TCollectionSingletonsTransactionnels::Rollback()
{
  for (auto& e : FObjets) e.second->Rollback();
}

} // namespace kol

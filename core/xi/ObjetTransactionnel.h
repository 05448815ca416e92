#pragma once
// Objects of which a base holds one per class and whose state follows the base's transactions: begins are counted,
// the first change after a begin saves a copy of the object, commit drops or merges it, rollback restores from it.
#include "core/object/Objet.h"
#include <memory>
#include <utility>
#include <vector>

namespace kol {

class TObjetTransactionnel : public TObject {
  KOL_CLASSE(TObjetTransactionnel, TObject)
  TObjetTransactionnel() = default;
  // Rolls back every open level first.
  ~TObjetTransactionnel() override;

  virtual void AnnulerSansSauvegarde() {}
  // Called on a backup just before it is released.
  virtual void LibererSauvegarde() {}
  // Copies the derived classes' fields of the backup into the object.
  virtual void RestaurerDepuis(const TObjetTransactionnel& /*ASauvegarde*/) {}
  virtual void Initialiser() {}
  virtual void InitTransaction() { ++FNbDemandesTransactions; }
  virtual void Commit();
  virtual void Rollback();

  bool EnTransaction() const { return FNbDemandesTransactions > 0 || FBackup; }
  int32_t NiveauTransaction() const;
  uint32_t NbDemandesTransactions() const { return FNbDemandesTransactions; }
  const TObjetTransactionnel* Backup() const { return FBackup.get(); }

protected:
  // For the derived class, before its first change after a begin: ACopie (a copy of the object's fields) becomes
  // the latest backup, holding the begins absorbed beyond the one that opened the level.
  void InstallerSauvegarde(std::unique_ptr<TObjetTransactionnel> ACopie);
  bool SauvegardeDemandee() const { return FNbDemandesTransactions > 0; }

private:
  uint32_t FNbDemandesTransactions = 0;
  std::unique_ptr<TObjetTransactionnel> FBackup;
};

// The transactional singletons of a base, by class, in registration order; owns them.
class TCollectionSingletonsTransactionnels {
public:
  TCollectionSingletonsTransactionnels() = default;
  TCollectionSingletonsTransactionnels(const TCollectionSingletonsTransactionnels&) = delete;
  TCollectionSingletonsTransactionnels& operator=(const TCollectionSingletonsTransactionnels&) = delete;

  // Registers the object under its class (replacing a previous one) and returns it.
  TObjetTransactionnel* Ajouter(std::unique_ptr<TObjetTransactionnel> AObjet);
  TObjetTransactionnel* Objet(TClasse AClasse) const;
  size_t Nombre() const { return FObjets.size(); }

  void Initialiser();
  void InitTransaction();
  void Commit();
  void Rollback();

private:
  std::vector<std::pair<TClasse, std::unique_ptr<TObjetTransactionnel>>> FObjets;
};

} // namespace kol

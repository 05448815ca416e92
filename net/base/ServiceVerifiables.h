#pragma once
// The service that runs the checkable objects among the application's idle services and publishes what they find.
#include "core/object/Evenements.h"
#include "core/object/ServicesApplication.h"
#include "core/serial/Resultat.h"
#include "net/base/Verificateur.h"

namespace kol {

KOL_EVENEMENT(TErreurVerificationEvent, void(const IPtr<IErreur>& AErreur))

// The current thread's list is remembered by the thread after first use.
class TStockageVerifiablesParThread : public TStockageInterfacesParThread {
  KOL_CLASSE(TStockageVerifiablesParThread, TStockageInterfacesParThread)
  TStockageVerifiablesParThread();
  ~TStockageVerifiablesParThread() override;
  std::vector<IPtr<IInterface>>& ListeCourante() override;

private:
  uint64_t FSerie;
  bool FEnDestruction = false;
};

class TServiceVerifiables : public TServiceInterfaces {
  KOL_CLASSE(TServiceVerifiables, TServiceInterfaces)
  explicit TServiceVerifiables(const QString& ANom);
  // Only checkable objects are taken.
  bool Ajouter(IInterface* AInterface) override;
  bool Enlever(IInterface* AInterface) override;
  // Each object with its own options; what they find goes to TErreurVerificationEvent.
  void Executer() override;
};

struct TSingletonVerifiables {
  // Made on first request and listed, inactive, among the application's services.
  static TServiceVerifiables* GetService();
  static bool ServiceCree();
};

void FinaliserServiceVerifiables();

} // namespace kol

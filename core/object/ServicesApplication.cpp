#include "core/object/ServicesApplication.h"
#include <algorithm>
#include <atomic>

namespace kol {

namespace {
std::atomic<bool> g_saisieEnAttente{false};
}

bool SaisieEnAttente()
{
  return g_saisieEnAttente.load(std::memory_order_relaxed);
}

void SetSaisieEnAttente(bool AValeur)
{
  g_saisieEnAttente.store(AValeur, std::memory_order_relaxed);
}

// ---- TServicesApplication ----

void TServicesApplication::Ajouter(TServiceApplication* AService, TypeService AGenre, int32_t /*AReserve*/,
                                   TypePrioriteService APriorite)
{
  if (!AService || Contient(AService)) return;
  FServices.push_back({AService, AGenre, APriorite});
}

void TServicesApplication::Enlever(TServiceApplication* AService)
{
  std::erase_if(FServices, [AService](const TEntree& e) { return e.Service == AService; });
}

bool TServicesApplication::Contient(const TServiceApplication* AService) const
{
  return std::any_of(FServices.begin(), FServices.end(),
                     [AService](const TEntree& e) { return e.Service == AService; });
}

void TServicesApplication::Invoquer()
{
  // a service may remove itself or another one while it runs
  std::vector<TEntree> liste = FServices;
  std::stable_sort(liste.begin(), liste.end(),
                   [](const TEntree& a, const TEntree& b) { return a.Priorite < b.Priorite; });
  for (const TEntree& e : liste)
    if (Contient(e.Service) && e.Service->Actif()) e.Service->Executer();
}

TServicesApplication& TServicesApplication::Instance()
{
  static TServicesApplication instance;
  return instance;
}

// ---- TStockageInterfacesParThread ----

std::vector<IPtr<IInterface>>& TStockageInterfacesParThread::ListeCourante()
{
  return ListeDuThread(std::this_thread::get_id());
}

std::vector<IPtr<IInterface>>& TStockageInterfacesParThread::ListeDuThread(std::thread::id AThread)
{
  std::lock_guard verrou(FVerrou);
  return FListes[AThread];
}

// ---- TServiceInterfaces ----

TServiceInterfaces::TServiceInterfaces(const QString& ANom, TStockageInterfacesParThread* AStockage)
    : TServiceApplication(ANom), FStockage(AStockage ? AStockage : new TStockageInterfacesParThread)
{
}

bool TServiceInterfaces::AjouterInterface(IInterface* AInterface)
{
  if (!AInterface) return false;
  auto& liste = FStockage->ListeCourante();
  const IPtr<IInterface> i = Supports<IInterface>(AInterface);
  if (std::find(liste.begin(), liste.end(), i) != liste.end()) return false;
  liste.push_back(i);
  return true;
}

bool TServiceInterfaces::EnleverInterface(IInterface* AInterface)
{
  if (!AInterface) return false;
  auto& liste = FStockage->ListeCourante();
  const IPtr<IInterface> i = Supports<IInterface>(AInterface);
  const auto it = std::find(liste.begin(), liste.end(), i);
  if (it == liste.end()) return false;
  liste.erase(it);
  return true;
}

std::vector<IPtr<IInterface>> TServiceInterfaces::Interfaces()
{
  return FStockage->ListeCourante();
}

} // namespace kol

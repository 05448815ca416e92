#include "core/object/ServicesApplication.h"
#include "core/object/ApplicationVarnholt.h"
#include "core/object/Singleton.h"
#include <QScopeGuard>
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

// ---- TServiceApplication ----

TServiceApplication::~TServiceApplication()
{
  SetActif(false);
  if (FListe) FListe->Enlever(this);
}

void TServiceApplication::SetActif(bool AValeur)
{
  if (AValeur == FActif) return;
  FActif = AValeur;
  if (TMulticastEventsManager* m = MulticastEventsManager()) m->Event<TActivationServiceEvent>()(this, AValeur);
}

void TServiceApplication::Invoquer(IPtr<IInterface>& AErreur)
{
  if (FEnCours) return;
  FEnCours = true;
  const auto fin = qScopeGuard([this] {
    FEnCours = false;
    if (FUneSeuleFois) SetActif(false);
  });
  ExecuterService(AErreur);
  if (AErreur)
    if (TMulticastEventsManager* m = MulticastEventsManager()) m->Event<TErreurServiceEvent>()(this, AErreur);
}

void TServiceApplication::ExecuterService(IPtr<IInterface>&)
{
  Executer();
}

// ---- TServicesApplication ----

TServicesApplication::~TServicesApplication()
{
  for (auto& genre : FListes)
    for (auto& liste : genre)
      for (TServiceApplication* s : liste) s->FListe = nullptr;
}

bool TServicesApplication::Ajouter(TServiceApplication* AService, TypeService AGenre, bool AActiver,
                                   TypePrioriteService APriorite)
{
  if (!AService) return false;
  const bool nouveau = !Enlever(AService);
  FListes[size_t(AGenre)][size_t(APriorite)].push_back(AService);
  AService->FListe = this;
  if (AActiver) AService->SetActif(true);
  return nouveau;
}

bool TServicesApplication::Enlever(TServiceApplication* AService)
{
  for (auto& genre : FListes)
    for (auto& liste : genre) {
      const auto it = std::find(liste.begin(), liste.end(), AService);
      if (it == liste.end()) continue;
      liste.erase(it);
      AService->FListe = nullptr;
      return true;
    }
  return false;
}

bool TServicesApplication::Contient(const TServiceApplication* AService) const
{
  for (const auto& genre : FListes)
    for (const auto& liste : genre)
      if (std::find(liste.begin(), liste.end(), AService) != liste.end()) return true;
  return false;
}

void TServicesApplication::Invoquer(TypeService AGenre)
{
  for (const auto& liste : FListes[size_t(AGenre)]) {
    // a service may add or remove services while it runs
    const std::vector<TServiceApplication*> services = liste;
    for (TServiceApplication* s : services) {
      if (!Contient(s) || !s->Actif()) continue;
      IPtr<IInterface> erreur;
      s->Invoquer(erreur);
    }
  }
}

void TServicesApplication::Arreter()
{
  for (auto& genre : FListes)
    for (auto& liste : genre)
      for (TServiceApplication* s : std::vector<TServiceApplication*>(liste)) s->SetActif(false);
}

TServicesApplication& TServicesApplication::Instance()
{
  return TSingleton<TServicesApplication>::Instance();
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
{}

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

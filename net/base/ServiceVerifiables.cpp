#include "net/base/ServiceVerifiables.h"
#include "net/format/NetDonnee.h"
#include <atomic>
#include <memory>

namespace kol {

namespace {

std::atomic<uint64_t> g_series{0};

struct TCacheListe {
  uint64_t Serie = 0;
  std::vector<IPtr<IInterface>>* Liste = nullptr;
};
thread_local TCacheListe t_cache;

std::unique_ptr<TServiceVerifiables> g_service;

} // namespace

// ---- TStockageVerifiablesParThread ----

TStockageVerifiablesParThread::TStockageVerifiablesParThread() : FSerie(++g_series) {}

TStockageVerifiablesParThread::~TStockageVerifiablesParThread()
{
  FEnDestruction = true;
}

std::vector<IPtr<IInterface>>& TStockageVerifiablesParThread::ListeCourante()
{
  if (FEnDestruction) return TStockageInterfacesParThread::ListeCourante();
  // the serial number, never reused, tells a list of this store from one of a store gone since
  if (t_cache.Serie != FSerie || !t_cache.Liste) t_cache = {FSerie, &TStockageInterfacesParThread::ListeCourante()};
  return *t_cache.Liste;
}

// ---- TServiceVerifiables ----

TServiceVerifiables::TServiceVerifiables(const QString& ANom)
    : TServiceInterfaces(ANom, std::make_unique<TStockageVerifiablesParThread>())
{}

bool TServiceVerifiables::Ajouter(IInterface* AInterface)
{
  return Supports<IVerifiable>(AInterface) && TServiceInterfaces::Ajouter(AInterface);
}

bool TServiceVerifiables::Enlever(IInterface* AInterface)
{
  return Supports<IVerifiable>(AInterface) && TServiceInterfaces::Enlever(AInterface);
}

void TServiceVerifiables::Executer()
{
  IPtr<IErreur> erreur;
  for (const IPtr<IInterface>& i : Interfaces()) {
    const IPtr<IVerifiable> v = Supports<IVerifiable>(i);
    if (!v) continue;
    IPtr<IErreur> e;
    v->Verifier(nullptr, e);
    AffecterErreur(e, erreur, QStringLiteral("TServiceVerifiables.Verifier"));
  }
  if (!erreur) return;
  if (TMulticastEventsManager* m = MulticastEventsManager()) m->Event<TErreurVerificationEvent>()(erreur);
}

// ---- TSingletonVerifiables ----

TServiceVerifiables* TSingletonVerifiables::GetService()
{
  if (!g_service) {
    g_service = std::make_unique<TServiceVerifiables>(QStringLiteral("TSingletonVerifiables"));
    g_service->SetActif(false);
    TServicesApplication::Instance().Ajouter(g_service.get(), TypeService::S_Defaut, 0, TypePrioriteService::PS_1);
  }
  return g_service.get();
}

bool TSingletonVerifiables::ServiceCree()
{
  return g_service != nullptr;
}

void FinaliserServiceVerifiables()
{
  if (!g_service) return;
  TServicesApplication::Instance().Enlever(g_service.get());
  g_service.reset();
}

} // namespace kol

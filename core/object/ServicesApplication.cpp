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
  if (TStockageDonnees* s = GetStockage()) s->Nettoyer();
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

// ---- TObjectList ----

TObjectList::~TObjectList()
{
  if (OwnsObjects)
    for (TObject* o : FObjets) o->Free();
}

int TObjectList::IndexOf(const TObject* AObjet) const
{
  const auto it = std::find(FObjets.begin(), FObjets.end(), AObjet);
  return it == FObjets.end() ? -1 : int(it - FObjets.begin());
}

TObject* TObjectList::Extract(TObject* AObjet)
{
  const auto it = std::find(FObjets.begin(), FObjets.end(), AObjet);
  if (it == FObjets.end()) return nullptr;
  FObjets.erase(it);
  return AObjet;
}

// ---- TStockageParThread ----

namespace {
// Lives as long as its thread: a store's entry holds it weakly, so it tells an ended thread from a running one,
// even when the system gives the ended thread's id to a new one.
const std::shared_ptr<const int>& JetonThread()
{
  thread_local const std::shared_ptr<const int> jeton = std::make_shared<const int>(0);
  return jeton;
}
} // namespace

TStockageParThread::~TStockageParThread()
{
  LibererEntrees();
}

void TStockageParThread::LibererEntrees()
{
  const int* courant = JetonThread().get();
  for (TObjetDeThread& e : FObjetsParThread) {
    const std::shared_ptr<const int> thread = e.FHandleThread.lock();
    LibererDonnees(std::move(e.FObjet), thread.get() == courant, !thread);
  }
  FObjetsParThread.clear();
}

TObject& TStockageParThread::GetDonnees()
{
  const std::shared_ptr<const int>& jeton = JetonThread();
  std::lock_guard verrou(FVerrou);
  for (const TObjetDeThread& e : FObjetsParThread)
    if (e.FHandleThread.lock() == jeton) return *e.FObjet;
  FObjetsParThread.push_back({jeton, CreerDonnees()});
  return *FObjetsParThread.back().FObjet;
}

void TStockageParThread::Nettoyer()
{
  std::vector<Possede<TObject>> orphelins;
  {
    std::lock_guard verrou(FVerrou);
    std::erase_if(FObjetsParThread, [&](TObjetDeThread& e) {
      if (!e.FHandleThread.expired()) return false;
      orphelins.push_back(std::move(e.FObjet));
      return true;
    });
  }
  LibererDonneesOrphelines(std::move(orphelins));
}

int TStockageParThread::GetNombreThreads()
{
  std::lock_guard verrou(FVerrou);
  return int(FObjetsParThread.size());
}

void TStockageParThread::LibererDonnees(Possede<TObject>, bool, bool) {}

void TStockageParThread::LibererDonneesOrphelines(std::vector<Possede<TObject>> AObjets)
{
  for (Possede<TObject>& o : AObjets) LibererDonnees(std::move(o), false, true);
}

// ---- TStockageObjetsParThread ----

TStockageObjetsParThread::~TStockageObjetsParThread()
{
  LibererEntrees();
}

Possede<TObject> TStockageObjetsParThread::CreerDonnees()
{
  return Possede<TObject>(new TObjectList(FOwnsObjects));
}

void TStockageObjetsParThread::LibererDonnees(Possede<TObject> AObjet, bool AThreadCourant, bool AThreadFini)
{
  if (!AThreadCourant && !AThreadFini) static_cast<TObjectList&>(*AObjet).OwnsObjects = false;
}

void TStockageObjetsParThread::LibererDonneesOrphelines(std::vector<Possede<TObject>> AObjets)
{
  if (!FOwnsObjects || AObjets.empty()) return;
  TObjectList& courante = ListeCourante();
  for (Possede<TObject>& o : AObjets) {
    auto& orpheline = static_cast<TObjectList&>(*o);
    for (int i = 0; i < orpheline.Count(); ++i)
      if (courante.IndexOf(orpheline[i]) < 0) courante.Add(orpheline[i]);
    orpheline.OwnsObjects = false;
  }
}

// ---- TStockageInterfacesParThread ----

std::vector<IPtr<IInterface>>& TStockageInterfacesParThread::ListeCourante()
{
  return static_cast<TInterfaceList&>(GetDonnees()).Interfaces;
}

Possede<TObject> TStockageInterfacesParThread::CreerDonnees()
{
  return Possede<TObject>(new TInterfaceList);
}

// ---- TServiceInterfaces ----

TServiceInterfaces::TServiceInterfaces(const QString& ANom, std::unique_ptr<TStockageInterfacesParThread> AStockage)
    : TServiceApplication(ANom),
      FStockage(AStockage ? std::move(AStockage) : std::make_unique<TStockageInterfacesParThread>())
{}

bool TServiceInterfaces::Ajouter(IInterface* AInterface)
{
  if (!AInterface) return false;
  auto& liste = FStockage->ListeCourante();
  const IPtr<IInterface> i = Supports<IInterface>(AInterface);
  if (std::find(liste.begin(), liste.end(), i) != liste.end()) return false;
  liste.push_back(i);
  return true;
}

bool TServiceInterfaces::Enlever(IInterface* AInterface)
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

// ---- TServiceObjets ----

TServiceObjets::TServiceObjets(const QString& ANom, std::unique_ptr<TStockageObjetsParThread> AStockage)
    : TServiceApplication(ANom), FStockage(std::move(AStockage))
{}

bool TServiceObjets::Ajouter(TObject* AObjet)
{
  TObjectList& liste = FStockage->ListeCourante();
  if (liste.IndexOf(AObjet) >= 0) return false;
  liste.Add(AObjet);
  return true;
}

bool TServiceObjets::Enlever(TObject* AObjet)
{
  return FStockage->ListeCourante().Extract(AObjet) != nullptr;
}

int TServiceObjets::Chercher(TObject* AObjet)
{
  return FStockage->ListeCourante().IndexOf(AObjet);
}

} // namespace kol

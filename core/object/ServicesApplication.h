#pragma once
// What the application object provides to the lower layers for its idle work: the list of services it runs when
// the main loop has nothing else to do, the named services that hold interfaces or objects per thread, the classes
// that give one such service each, and the flag telling long work that the user is waiting (the application's event
// filter sets it, the loop's about-to-block clears it).
#include "core/object/Evenements.h"
#include "core/object/Objet.h"
#include "core/object/Singleton.h"
#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace kol {

// True while input or other events wait in the main thread's queue.
bool SaisieEnAttente();
void SetSaisieEnAttente(bool AValeur);

enum class TypeService : uint8_t { S_Defaut, S_OnIdle };
enum class TypePrioriteService : uint8_t { PS_1, PS_2, PS_3 };

class TServiceApplication;
class TServicesApplication;
class TStockageDonnees;
// The error (an IErreur) that a service's run gave.
KOL_EVENEMENT(TErreurServiceEvent, void(TServiceApplication* AService, const IPtr<IInterface>& AErreur))

// A named service that the idle loop runs while it is active; inactive when made.
class TServiceApplication : public TObject {
  KOL_CLASSE(TServiceApplication, TObject)
  explicit TServiceApplication(const QString& ANom) : FNom(ANom) {}
  // Switched off, then out of the application's lists.
  ~TServiceApplication() override;
  TServiceApplication(const TServiceApplication&) = delete;
  TServiceApplication& operator=(const TServiceApplication&) = delete;
  const QString& Nom() const { return FNom; }
  bool Actif() const { return FActif; }
  // A change is told through TActivationServiceEvent.
  void SetActif(bool AValeur);
  bool InvoquerUneSeuleFois() const { return FUneSeuleFois; }
  void SetInvoquerUneSeuleFois(bool AValeur) { FUneSeuleFois = AValeur; }
  // Runs the service unless a run of it is under way (then AErreur stays empty); the error it gives is also told
  // through TErreurServiceEvent; an invoke-once service is switched off after its run, failed or not.
  void Invoquer(IPtr<IInterface>& AErreur);
  // The work, with its error (an IErreur) when it has one; by default Executer.
  virtual void ExecuterService(IPtr<IInterface>& AErreur);
  // The work of a service that reports no error.
  virtual void Executer() {}

protected:
  // Cleaned before each run.
  virtual TStockageDonnees* GetStockage() { return nullptr; }

private:
  friend class TServicesApplication;
  QString FNom;
  // The lists that hold the service, so that it can leave them when it goes.
  TServicesApplication* FListe = nullptr;
  bool FUneSeuleFois = false;
  bool FEnCours = false;
  bool FActif = false;
};

// The application's idle services, one list per kind and priority; it does not own them.
class TServicesApplication : public TObject {
  KOL_CLASSE(TServicesApplication, TObject)
  TServicesApplication() = default;
  ~TServicesApplication() override;
  TServicesApplication(const TServicesApplication&) = delete;
  TServicesApplication& operator=(const TServicesApplication&) = delete;
  // Takes the service out of whichever list holds it, then appends it to the list of (kind, priority) and
  // switches it on when asked; True when it was in no list before.
  bool Ajouter(TServiceApplication* AService, TypeService AGenre, bool AActiver, TypePrioriteService APriorite);
  // True when it was listed.
  bool Enlever(TServiceApplication* AService);
  bool Contient(const TServiceApplication* AService) const;
  // Runs the active services of one kind, first priority first, each list in order of addition; a service added
  // or removed meanwhile is seen by the next run. Errors go to TErreurServiceEvent only.
  void Invoquer(TypeService AGenre = TypeService::S_Defaut);
  // Switches every listed service off.
  void Arreter();

  // The application's lists, for the life of the program.
  static TServicesApplication& Instance();

private:
  std::vector<TServiceApplication*> FListes[2][3];
};

// What a service keeps its data in; the service cleans it before each run.
class TStockageDonnees : public TObject {
  KOL_CLASSE(TStockageDonnees, TObject)
  virtual void Nettoyer() {}
};

// A list that frees its objects when it owns them.
class TObjectList : public TObject {
  KOL_CLASSE(TObjectList, TObject)
  explicit TObjectList(bool AOwnsObjects = true) : OwnsObjects(AOwnsObjects) {}
  ~TObjectList() override;
  TObjectList(const TObjectList&) = delete;
  TObjectList& operator=(const TObjectList&) = delete;
  void Add(TObject* AObjet) { FObjets.push_back(AObjet); }
  // Its position, or -1.
  int IndexOf(const TObject* AObjet) const;
  // Out of the list, never freed; nullptr when absent.
  TObject* Extract(TObject* AObjet);
  int Count() const { return int(FObjets.size()); }
  TObject* operator[](int AIndex) const { return FObjets[size_t(AIndex)]; }
  bool OwnsObjects;

private:
  std::vector<TObject*> FObjets;
};

// The list of interfaces of one thread.
class TInterfaceList : public TObject {
  KOL_CLASSE(TInterfaceList, TObject)
  std::vector<IPtr<IInterface>> Interfaces;
};

// One data object per thread, made on the thread's first use; what ended threads leave is taken back by
// Nettoyer or by the store's end.
class TStockageParThread : public TStockageDonnees {
  KOL_CLASSE(TStockageParThread, TStockageDonnees)
  TStockageParThread() = default;
  ~TStockageParThread() override;
  TStockageParThread(const TStockageParThread&) = delete;
  TStockageParThread& operator=(const TStockageParThread&) = delete;
  // The calling thread's object; it stays at the same address while the thread runs.
  TObject& GetDonnees();
  void Nettoyer() override;
  int GetNombreThreads();

protected:
  virtual Possede<TObject> CreerDonnees() = 0;
  virtual void LibererDonnees(Possede<TObject> AObjet, bool AThreadCourant, bool AThreadFini);
  virtual void LibererDonneesOrphelines(std::vector<Possede<TObject>> AObjets);
  // The destructors of stores that redefine LibererDonnees call it, so that their own version runs.
  void LibererEntrees();

private:
  struct TObjetDeThread {
    // Expires when its thread ends.
    std::weak_ptr<const int> FHandleThread;
    Possede<TObject> FObjet;
  };
  std::mutex FVerrou;
  std::vector<TObjetDeThread> FObjetsParThread;
};

class TStockageObjetsParThread : public TStockageParThread {
  KOL_CLASSE(TStockageObjetsParThread, TStockageParThread)
  explicit TStockageObjetsParThread(bool AOwnsObjects) : FOwnsObjects(AOwnsObjects) {}
  ~TStockageObjetsParThread() override;
  TObjectList& ListeCourante() { return static_cast<TObjectList&>(GetDonnees()); }

protected:
  Possede<TObject> CreerDonnees() override;
  // The objects of a thread still running elsewhere are left to it.
  void LibererDonnees(Possede<TObject> AObjet, bool AThreadCourant, bool AThreadFini) override;
  // When the store owns its objects, those of ended threads go to the calling thread's list.
  void LibererDonneesOrphelines(std::vector<Possede<TObject>> AObjets) override;

private:
  bool FOwnsObjects;
};

class TStockageInterfacesParThread : public TStockageParThread {
  KOL_CLASSE(TStockageInterfacesParThread, TStockageParThread)
  // The current thread's list, made on first use; it stays at the same address while the thread runs.
  virtual std::vector<IPtr<IInterface>>& ListeCourante();

protected:
  Possede<TObject> CreerDonnees() override;
};

// A named service over a store of interfaces.
class TServiceInterfaces : public TServiceApplication {
  KOL_CLASSE(TServiceInterfaces, TServiceApplication)
  // The service owns the store; without one it makes its own.
  TServiceInterfaces(const QString& ANom, std::unique_ptr<TStockageInterfacesParThread> AStockage = nullptr);
  // False when refused or already there (adding) or absent (removing).
  virtual bool Ajouter(IInterface* AInterface);
  virtual bool Enlever(IInterface* AInterface);
  // A copy of the current thread's list, so that a run may add or remove.
  std::vector<IPtr<IInterface>> Interfaces();
  void Executer() override {}

protected:
  TStockageDonnees* GetStockage() override { return FStockage.get(); }

private:
  std::unique_ptr<TStockageInterfacesParThread> FStockage;
};

// A named service over a store of objects, one list per thread.
class TServiceObjets : public TServiceApplication {
  KOL_CLASSE(TServiceObjets, TServiceApplication)
  // The service owns the store.
  TServiceObjets(const QString& ANom, std::unique_ptr<TStockageObjetsParThread> AStockage);
  // True when added, False when already there.
  virtual bool Ajouter(TObject* AObjet);
  // Taken out of the list, never freed; True when it was there.
  virtual bool Enlever(TObject* AObjet);
  // Its position in the current thread's list, or -1.
  virtual int Chercher(TObject* AObjet);
  TObjectList& Objets() { return FStockage->ListeCourante(); }

protected:
  TStockageDonnees* GetStockage() override { return FStockage.get(); }

private:
  std::unique_ptr<TStockageObjetsParThread> FStockage;
};

// Class-level access to one service. The concrete class gives CreerService (a new service); its GetService gives
// the service, made only when asked, and freed at the finalisation of the classes.
template <class Singleton, class Service = TServiceApplication>
class TSingletonService : public TClasseFinalisable {
public:
  static Service* GetService(bool ACreer)
  {
    if (!s_service && ACreer) {
      s_service = Singleton::CreerService();
      RecenserFinalisable(&Singleton::Finaliser);
    }
    return s_service.get();
  }
  static void Finaliser() { const std::unique_ptr<Service> service = std::move(s_service); }
  static QString GetNom() { return Singleton::GetService(true)->Nom(); }
  static bool GetServiceActif()
  {
    const Service* s = Singleton::GetService(false);
    return s && s->Actif();
  }
  // Made only to be switched on.
  static void SetServiceActif(bool AValeur)
  {
    if (Service* s = Singleton::GetService(AValeur)) s->SetActif(AValeur);
  }
  static bool GetInvoquerUneSeuleFois()
  {
    const Service* s = Singleton::GetService(false);
    return s && s->InvoquerUneSeuleFois();
  }
  static void SetInvoquerUneSeuleFois(bool AValeur)
  {
    if (Service* s = Singleton::GetService(AValeur)) s->SetInvoquerUneSeuleFois(AValeur);
  }
  static void Invoquer(IPtr<IInterface>& AErreur) { Singleton::GetService(true)->Invoquer(AErreur); }

private:
  static inline std::unique_ptr<Service> s_service;
};

template <class Singleton, class Service = TServiceObjets>
class TSingletonServiceObjets : public TSingletonService<Singleton, Service> {
public:
  static bool Ajouter(TObject* AObjet) { return Singleton::GetService(true)->Ajouter(AObjet); }
  static bool Enlever(TObject* AObjet)
  {
    Service* s = Singleton::GetService(false);
    return s && s->Enlever(AObjet);
  }
  static int Chercher(TObject* AObjet)
  {
    Service* s = Singleton::GetService(false);
    return s ? s->Chercher(AObjet) : -1;
  }
};

template <class Singleton, class Service = TServiceInterfaces>
class TSingletonServiceInterfaces : public TSingletonService<Singleton, Service> {
public:
  static bool Ajouter(IInterface* AInterface) { return Singleton::GetService(true)->Ajouter(AInterface); }
  static bool Enlever(IInterface* AInterface)
  {
    Service* s = Singleton::GetService(false);
    return s && s->Enlever(AInterface);
  }
};

} // namespace kol

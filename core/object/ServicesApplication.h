#pragma once
// What the application object provides to the lower layers for its idle work: the list of services it runs when
// the main loop has nothing else to do, the named services that hold interfaces per thread, and the flag telling
// long work that the user is waiting (the application's event filter sets it, the loop's about-to-block clears it).
#include "core/object/Evenements.h"
#include "core/object/Objet.h"
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kol {

// True while input or other events wait in the main thread's queue.
bool SaisieEnAttente();
void SetSaisieEnAttente(bool AValeur);

enum class TypeService : uint8_t { S_Defaut, S_OnIdle };
enum class TypePrioriteService : uint8_t { PS_1, PS_2, PS_3 };

class TServiceApplication;
class TServicesApplication;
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

// Lists of interfaces, one per thread.
class TStockageInterfacesParThread : public TObject {
  KOL_CLASSE(TStockageInterfacesParThread, TObject)
  TStockageInterfacesParThread() = default;
  TStockageInterfacesParThread(const TStockageInterfacesParThread&) = delete;
  TStockageInterfacesParThread& operator=(const TStockageInterfacesParThread&) = delete;
  // The current thread's list, made on first use; it stays at the same address until the store goes.
  virtual std::vector<IPtr<IInterface>>& ListeCourante();

protected:
  std::vector<IPtr<IInterface>>& ListeDuThread(std::thread::id AThread);

private:
  std::mutex FVerrou;
  std::map<std::thread::id, std::vector<IPtr<IInterface>>> FListes;
};

// A named service over a store of interfaces.
class TServiceInterfaces : public TServiceApplication {
  KOL_CLASSE(TServiceInterfaces, TServiceApplication)
  // The service owns the store.
  TServiceInterfaces(const QString& ANom, TStockageInterfacesParThread* AStockage);
  // False when refused or already there (adding) or absent (removing).
  virtual bool AjouterInterface(IInterface* AInterface);
  virtual bool EnleverInterface(IInterface* AInterface);
  // A copy of the current thread's list, so that a run may add or remove.
  std::vector<IPtr<IInterface>> Interfaces();
  void Executer() override {}

protected:
  TStockageInterfacesParThread& Stockage() { return *FStockage; }

private:
  std::unique_ptr<TStockageInterfacesParThread> FStockage;
};

} // namespace kol

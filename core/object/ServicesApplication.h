#pragma once
// What the application object provides to the lower layers for its idle work: the list of services it runs when
// the main loop has nothing else to do, the named services that hold interfaces per thread, and the flag telling
// long work that the user is waiting (the application's event filter sets it, the loop's about-to-block clears it).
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

// A named service that the idle loop runs while it is active.
class TServiceApplication : public TObject {
  KOL_CLASSE(TServiceApplication, TObject)
  explicit TServiceApplication(const QString& ANom) : FNom(ANom) {}
  const QString& Nom() const { return FNom; }
  bool Actif() const { return FActif; }
  void SetActif(bool AValeur) { FActif = AValeur; }
  virtual void Executer() = 0;

private:
  QString FNom;
  bool FActif = true;
};

// The application's services; it does not own them.
class TServicesApplication : public TObject {
  KOL_CLASSE(TServicesApplication, TObject)
  // A service already listed keeps its place.
  void Ajouter(TServiceApplication* AService, TypeService AGenre, int32_t AReserve, TypePrioriteService APriorite);
  void Enlever(TServiceApplication* AService);
  bool Contient(const TServiceApplication* AService) const;
  // Runs the active services, first priority first, each level in order of addition.
  void Invoquer();

  // The application's list, for the life of the program.
  static TServicesApplication& Instance();

private:
  struct TEntree {
    TServiceApplication* Service;
    TypeService Genre;
    TypePrioriteService Priorite;
  };
  std::vector<TEntree> FServices;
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

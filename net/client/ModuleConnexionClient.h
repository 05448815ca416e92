#pragma once
// What the application's connection code does with the client link: the one link it makes and sets up, the server
// interlocutors it registers at start-up, the bracket around a base download, and the net base's simulation that
// follows the client's exclusive mode.
#include "net/base/NetTransaction.h"
#include "net/client/VhClient.h"
#include <functional>
#include <memory>

class QIODevice;

namespace kol {

class TGestionnaireInterlocuteurs;
class TNetBase;

KOL_RS_DECLARER(ModuleConnexionClient_RS_BaseNonRecue_D);

// The download of the current base, as the net base does it.
struct ITelechargementBaseClient : virtual IInterface {
  KOL_IID("{B6F1C2D4-7A3E-4E59-9B0C-2D8E61F4A7C5}");
  virtual void TelechargerBase() = 0;

protected:
  ~ITelechargementBaseClient() = default;
};

// The download of a base from the server into a net base: the fetch request sent and waited for through the client
// link, then the stream it brings read into the base.
class TTelechargementNetBase : public TObjetInterfacable, public virtual ITelechargementBaseClient {
  KOL_CLASSE(TTelechargementNetBase, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ITelechargementBaseClient)
public:
  // aNumeroBase: the base's number on the server; aMode: 0 its files as stored, 1 the base written afresh.
  TTelechargementNetBase(TNetBase* aNetBase, int32_t aNumeroBase, uint32_t aMode = 0);
  // Raises the error of the request or of the reading; an empty answer (no such base) raises too.
  void TelechargerBase() override;
  // The name the server gave the base; the local base keeps its own file name.
  const QString& NomBaseServeur() const { return FNomBaseServeur; }

private:
  TNetBase* FNetBase; // not owned
  int32_t FNumeroBase;
  uint32_t FMode;
  QString FNomBaseServeur;
};

// Reads a base stream as the server sends it (the base's name there, then its files) into the net base, which keeps
// its own file name; answers that name. Raises the reading's error.
QString LireFluxBaseServeur(TNetBase& aNetBase, QIODevice& aFlux);

// The server interlocutors of the client, in the order they are made.
constexpr int32_t InterlocuteursServeurClient[] = {1, 2, 8, 4};

// Registers the application's interlocutors manager and, under their numbers, the four server interlocutors over the
// link, with the events manager and special authorisations 0.
TGestionnaireInterlocuteurs* CreerInterlocuteursClient(TVhClientServeur* aClient,
                                                       TMulticastEventsManager* aGestionnaireEvenements);

// Downloads the base inside a request, so that the modification commands received meanwhile are applied to the new
// base once it is there. A download that fails drops them: the base they were meant for is not there.
void TelechargerBaseEnRequete(TVhClient& aClient, ITelechargementBaseClient& aTelechargement);

// The connection module: owns the one client link, sets it up, registers it as the users-base code's client, and
// starts or ends the simulation of the current net base as the client's own exclusive mode changes.
class TModuleConnexionClient {
public:
  // aOccupe: whether the application has a current base; aBaseCourante: the current net base, none without one.
  TModuleConnexionClient(std::function<bool()> aOccupe, std::function<IPtr<ISimulationNetBase>()> aBaseCourante);
  ~TModuleConnexionClient();
  TModuleConnexionClient(const TModuleConnexionClient&) = delete;
  TModuleConnexionClient& operator=(const TModuleConnexionClient&) = delete;

  TVhClientDonnees& Client() { return *FClient; }

private:
  void ModeExclusifChange(TObject* Sender, bool aValeur, TypeGenreProcess aGenre, int32_t aIdentConnexion,
                          bool aValider, uint8_t aAction, int32_t aIdentDemandeur);

  std::unique_ptr<TVhClientDonnees> FClient;
  std::function<IPtr<ISimulationNetBase>()> FBaseCourante;
};

} // namespace kol

#pragma once
// What the client link needs of the users-base code: the connected-user service, the users-base service, the order
// that fetches the users base from the server, and the process-wide client link that code uses.
#include "core/serial/OrdreReseau.h"
#include "net/base/UtilisateurConnecte.h"
#include <QByteArray>

class QIODevice;

namespace kol {

class TVhClientServeur;

struct IGestionNetBaseUtilisateurs : virtual IInterface {
  KOL_IID("{783C5CAB-2AAC-4BDD-9289-F35B5E566B7A}");
  virtual void CreerBase() = 0;
  virtual void LibererBase() = 0;
  // The users base written to a stream, and read back (only its tables of users and rights when partial).
  virtual void Ecrire(QIODevice* aFlux, bool aPartiel) = 0;
  virtual void Lire(QIODevice* aFlux, bool aDirect) = 0;

protected:
  ~IGestionNetBaseUtilisateurs() = default;
};

// Fetches the users base. Request: the partial flag; answer: whether the stream sent is partial, then its size and
// bytes.
class TCommandeRecupererBaseUtilisateurs : public TCommandeReseau {
  KOL_SERIALISABLE(TCommandeRecupererBaseUtilisateurs, TCommandeReseau)
  explicit TCommandeRecupererBaseUtilisateurs(bool liberationAutomatique = false);
  // On the users-base connection: the interlocutor registered under 8.
  static TCommandeRecupererBaseUtilisateurs* Creer(bool aPartiel);

  // The serving side writes its users base into the stream.
  void Traiter(IPtr<IResultat>& resultat) override;
  void SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  bool Partiel() const { return FPartiel; }
  const QByteArray& Flux() const { return FFlux; }
  void SetFlux(const QByteArray& aFlux) { FFlux = aFlux; }
  // What the answer tells of the stream: a server may send the whole base when asked for part of it.
  void SetPartiel(bool aPartiel) { FPartiel = aPartiel; }

private:
  bool FPartiel = false;
  QByteArray FFlux;
};

// Tells the server that this client unloaded its base; no answer. A client has nobody to tell: its processing does
// nothing, and the server notes the sender itself.
class TCommandeSignalerDechargementBase : public TCommandeReseau {
  KOL_SERIALISABLE(TCommandeSignalerDechargementBase, TCommandeReseau)
  explicit TCommandeSignalerDechargementBase(bool liberationAutomatique = false)
      : TCommandeReseau(liberationAutomatique)
  {}
  explicit TCommandeSignalerDechargementBase(IInterlocuteur* interlocuteur) : TCommandeReseau(interlocuteur) {}
  void Traiter(IPtr<IResultat>& resultat) override { resultat.reset(); }
};

// Sends the order through the client link's interlocutor (number 1) without waiting; nothing when there is none.
void SignalerDechargementBase();

// Interlocutor number of the users-base connection.
constexpr int32_t InterlocuteurBaseUtilisateurs = 8;
// Above this, a users-base stream read from the server is refused.
constexpr uint32_t TailleMaxFluxBaseUtilisateurs = 0x0C800000;

// Sends the order synchronously over TCP and, without error, loads the stream into the users base, read as the answer
// says it was written (directly when partial). False when the order failed or no users-base service is registered.
bool RecupererBaseUtilisateursServeur(bool aPartiel);

struct ClientBaseUtilisateur {
  static void SetClientPrimaire(TVhClientServeur* aClient);
  static TVhClientServeur* ClientPrimaire();
  static void SetClientSecondaire(TVhClientServeur* aClient);
  // The primary link when it is set and its TCP transport is active, else the secondary one on the same condition,
  // else nil.
  static TVhClientServeur* GetClient();
};

void InitialiserUtilisateurConnecte();

} // namespace kol

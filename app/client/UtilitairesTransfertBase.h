#pragma once
// What the base downloaders share: a base and the connected user's parameters fetched through the client's
// stream-transfer manager, the published base rebuilt from the net-base cache when the server sends only what
// changed.
#include "core/object/Ressources.h"
#include "net/transfert/GenreBaseDemandee.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QIODevice;

namespace kol {

struct IProgression;
struct IGestionCacheNetBase;

KOL_RS_DECLARER(UtilitairesTransfertBase_RS_PasDeGestionnaireTransfert);

// The link the bases travel on, and the wait value of its synchronous commands.
constexpr int32_t LienTransfertBase = 1;
constexpr uint32_t AttenteTransfertBase = 0;

// What the last fetch of the published base did, as the program's summary tells it.
struct TBilanTransfertBase {
  bool Demande = false;        // the base was asked for
  bool Recue = false;          // and came
  int64_t OctetsRecus = 0;     // what travelled
  int64_t Millisecondes = 0;   // from the request to the answer, or to the failure
  bool CopieLocale = false;    // a copy in the net-base cache went with the request
  bool ServieParCache = false; // the base was rebuilt from that copy and what changed
};
TBilanTransfertBase& DernierTransfertBase();

class TUtilitairesTransfertBase {
public:
  // The user's parameters for that base. Raises "Aucun gestionnaire de transfert de flux" without the client's
  // stream-transfer manager; the transfer's exceptions reach the caller.
  static void RecupererParametresUtilisateur(IProgression* AProgression, uint8_t AGenreUtilisateur,
                                             uint32_t AIdentUtilisateur, uint32_t AIdentEtendu,
                                             TypeGenreBaseDemandee AGenreBase, const QString& AIdentifiantBase,
                                             std::unique_ptr<QIODevice>& AFlux);
  // The published base, then the user's parameters of the published base; both streams at their start.
  static void RecupererBaseEtParametresUtilisateur(IProgression* AProgression, IGestionCacheNetBase* ACache,
                                                   const QString& AIdentifiantBase, const QStringList& ATables,
                                                   uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                   uint32_t AIdentEtendu, std::unique_ptr<QIODevice>& AFluxBase,
                                                   std::unique_ptr<QIODevice>& AFluxParametres);
  // The published base: the cached copy's fingerprints go with the request; a minimal answer is rebuilt with that
  // copy, and a copy that does not rebuild it is dropped for a whole download.
  static void RecupererBase(IProgression* AProgression, IGestionCacheNetBase* ACache, const QString& AIdentifiantBase,
                            const QStringList& ATables, std::unique_ptr<QIODevice>& AFlux);

  // A read-only stream at its start over the bytes.
  static std::unique_ptr<QIODevice> FluxMemoire(const QByteArray& AOctets);
};

} // namespace kol

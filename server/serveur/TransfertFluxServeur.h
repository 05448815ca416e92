#pragma once
// The server's stream manager: the executor of the stream-transfer commands hands it each piece. Streams asked for
// come from producers, one per request class; streams received go whole to consumers, one per class. A transfer
// belongs to the connection that opened it and goes with that connection. The users' parameters are kept here.
#include "net/transfert/CommandesTransfertFlux.h"
#include "server/serveur/ScriptServeur.h"
#include <functional>
#include <map>

namespace kol {
class TInfosFlux;
}

namespace kol::serveur {

KOL_RS_DECLARER(TransfertFluxServeur_RS_FluxInconnu_S);
KOL_RS_DECLARER(TransfertFluxServeur_RS_TransfertInconnu_D);
KOL_RS_DECLARER(TransfertFluxServeur_RS_TailleRefusee_D);
KOL_RS_DECLARER(TransfertFluxServeur_RS_HorsFlux_DDD);
KOL_RS_DECLARER(TransfertFluxServeur_RS_FluxIncomplet_DD);

// The plain bytes of the stream a request asks for, and the answer object (none is allowed).
using TProducteurFlux = std::function<void(const TInfosFlux& aDemande, int32_t aIdentConnexion, QByteArray& aOctets,
                                           Possede<TInfosFlux>& aReponse)>;
// A whole stream received, decompressed unless it travelled raw.
using TConsommateurFlux =
    std::function<void(const TInfosFlux& aInfos, int32_t aIdentConnexion, const QByteArray& aOctets)>;

class TGestionnaireTransfertFluxServeur : public TObjetInterfacable, public virtual IGestionnaireTransfertFlux {
  KOL_CLASSE(TGestionnaireTransfertFluxServeur, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionnaireTransfertFlux)
public:
  // The script's stream misbehaviours apply here.
  explicit TGestionnaireTransfertFluxServeur(TScriptServeur& aScript);
  ~TGestionnaireTransfertFluxServeur() override;

  // For requests of exactly that class; a later declaration replaces an earlier one.
  void DeclarerProducteur(TClasse aClasse, TProducteurFlux aProducteur);
  void DeclarerConsommateur(TClasse aClasse, TConsommateurFlux aConsommateur);
  void ConnexionFermee(int32_t aIdentConnexion);
  int32_t NombreTransferts() const { return int32_t(FTransferts.size()); }
  // A stream announced larger than this is refused before anything is received.
  int64_t TailleMaxRecue = TailleMaxFluxTransfere;

  // Raises "Aucun flux ne répond à la demande %s" for a request class without producer.
  void PreparerLecture(TInfosFlux* aInfos, int32_t aIdentConnexion, TypeInfosTransfert& aTransfert,
                       Possede<TInfosFlux>& aReponse) override;
  // At most 64 KiB a piece.
  void CopierFlux(int32_t aIdentTransfert, int32_t aIdentConnexion, int32_t aPosition, int32_t aNombre,
                  QByteArray& aOctets) override;
  void PreparerEcriture(TInfosFlux* aInfos, int64_t aTaille, int32_t aIdentConnexion,
                        int32_t& aIdentTransfert) override;
  // Pieces follow each other: a piece may rewrite what came, never leave a gap or pass the size announced.
  void StockerFlux(int32_t aIdentTransfert, int32_t aIdentConnexion, int32_t aPosition,
                   const QByteArray& aOctets) override;
  // A successful upload that did not bring every byte announced raises, and its consumer is not called.
  void TerminerTransfert(int32_t aIdentTransfert, int32_t aIdentConnexion, bool aSucces) override;

private:
  struct TTransfert;
  TTransfert& Trouver(int32_t aIdentTransfert, int32_t aIdentConnexion);

  TScriptServeur& FScript;
  std::map<int32_t, std::unique_ptr<TTransfert>> FTransferts;
  int32_t FSuivant = 1;
  std::map<QString, TProducteurFlux> FProducteurs;
  std::map<QString, TConsommateurFlux> FConsommateurs;
  // The users' parameters, by user and base asked for.
  std::map<QString, QByteArray> FParametresUtilisateurs;
};

} // namespace kol::serveur

#pragma once
// The client's transfer manager: downloads or uploads a whole stream in pieces through the stream-transfer service,
// with progress, zlib-compressed unless the request says the stream travels raw.
#include "net/files/InfosTransfert.h"
#include "net/transfert/CompressionFlux.h"

namespace kol {

KOL_RS_DECLARER(GestionnaireTransfertFluxClient_RS_PasDeService);
KOL_RS_DECLARER(GestionnaireTransfertFluxClient_RS_TailleHorsLimites_D);

class TGestionnaireTransfertFluxClient : public TObjetInterfacable, public virtual IGestionnaireTransfertFluxClient {
  KOL_CLASSE(TGestionnaireTransfertFluxClient, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionnaireTransfertFluxClient)
public:
  explicit TGestionnaireTransfertFluxClient(bool liberationAutomatique = true)
      : TObjetInterfacable(liberationAutomatique)
  {}

  // A size announced beyond TailleMaxFluxTransfere raises "Taille de flux hors limites : %d octets" before anything
  // is asked; memory follows the bytes received, not the size announced. On any failure once the transfer is
  // described, the server is told it ended without success (its own failure to hear it is ignored) and the first
  // exception goes on.
  void RecevoirFlux(TInfosFlux* infos, int32_t lien, uint32_t attente, IProgression* progression,
                    Possede<TInfosFlux>& reponse, QByteArray& octets) override;
  void EmettreFlux(TInfosFlux* infos, int32_t lien, uint32_t attente, IProgression* progression,
                   QIODevice* flux) override;

  int32_t TailleMorceau = 65536;
  // Above this, a stream received is refused once decompressed.
  int64_t TailleMaxDecompressee = TailleMaxFluxDecompresse;
};

} // namespace kol

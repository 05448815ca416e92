#pragma once
// The client's sender of the stream-transfer commands: each operation runs one command synchronously over the link
// of the number given and frees it. A command left without an answer past the time limit closes the link: an
// answer that came later would be taken for the next command's.
#include "net/transfert/CommandesTransfertFlux.h"

class QIODevice;

namespace kol {

class TInfosFlux;

KOL_RS_DECLARER(ServiceTransfertFlux_RS_LienIntrouvable_D);
KOL_RS_DECLARER(ServiceTransfertFlux_RS_DelaiDepasse_D);
KOL_RS_DECLARER(ServiceTransfertFlux_RS_MorceauIncorrect_DD);

struct IServiceTransfertFlux : virtual IInterface {
  KOL_IID("{A4CA3E85-9D58-4B25-A956-5C212539F40F}");
  virtual void DemanderInfosFlux(TInfosFlux* infos, int32_t lien, uint32_t attente, Possede<TInfosFlux>& reponse,
                                 TypeInfosTransfert& transfert) = 0;
  // The next piece into the stream at its position (which advances): at most the count wanted, never past the
  // stream's size.
  virtual void DemanderFlux(int32_t lien, uint32_t attente, int32_t identTransfert, int32_t nombreVoulu,
                            QIODevice* flux) = 0;
  // Sends the infos and transfert.Taille; fills transfert.IdentTransfert.
  virtual void EnvoyerInfosFlux(TInfosFlux* infos, int32_t lien, uint32_t attente, TypeInfosTransfert& transfert) = 0;
  // The next piece from the stream at its position (which advances).
  virtual void EnvoyerFlux(int32_t lien, uint32_t attente, int32_t identTransfert, int32_t nombreVoulu,
                           QIODevice* flux) = 0;
  virtual void SignalerFinTransfert(int32_t lien, uint32_t attente, int32_t identTransfert, bool succes) = 0;

protected:
  ~IServiceTransfertFlux() = default;
};

// From the extension registry; nil when none is registered.
IPtr<IServiceTransfertFlux> GetServiceTransfertFlux();

class TServiceTransfertFlux : public TObjetInterfacable, public virtual IServiceTransfertFlux {
  KOL_CLASSE(TServiceTransfertFlux, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceTransfertFlux)
public:
  explicit TServiceTransfertFlux(bool liberationAutomatique = true) : TObjetInterfacable(liberationAutomatique) {}

  // A link number without link raises "Aucune connexion n° %d pour le transfert de flux"; an error result of the
  // run is raised; past the time limit the link closes and "Pas de réponse du serveur depuis %d s pendant le
  // transfert de flux" is raised.
  void DemanderInfosFlux(TInfosFlux* infos, int32_t lien, uint32_t attente, Possede<TInfosFlux>& reponse,
                         TypeInfosTransfert& transfert) override;
  // A piece of another size than the one asked raises "Transfert de flux incorrect : %d octets reçus au lieu de %d".
  void DemanderFlux(int32_t lien, uint32_t attente, int32_t identTransfert, int32_t nombreVoulu,
                    QIODevice* flux) override;
  void EnvoyerInfosFlux(TInfosFlux* infos, int32_t lien, uint32_t attente, TypeInfosTransfert& transfert) override;
  void EnvoyerFlux(int32_t lien, uint32_t attente, int32_t identTransfert, int32_t nombreVoulu,
                   QIODevice* flux) override;
  void SignalerFinTransfert(int32_t lien, uint32_t attente, int32_t identTransfert, bool succes) override;

  // Milliseconds a command may wait for its answer.
  int32_t DelaiMaxReponse = 120000;

private:
  IPtr<IInterlocuteur> Lien(int32_t lien);
  // Runs the command synchronously under the time limit.
  void Executer(TOrdreReseau& commande, uint32_t attente);
};

} // namespace kol

#pragma once
// What interlocutors ask of the client-server object that carries their orders, and the event through which it
// tells the services that follow the connection.
#include "core/object/Evenements.h"
#include "core/serial/OrdreReseau.h"
#include "net/transport/CommunicationIp.h"

namespace kol {

struct ICommuniquantReseau : virtual IInterface {
  KOL_IID("{812AB9A3-AFDA-42FF-810A-9B43650929A2}");
  // Transport 0 UDP, 1 TCP. The result is emptied first; an answer or an error result comes back in it.
  virtual void EnvoyerOrdreReseauSynchrone(uint8_t transport, const TypeInfosEchange& infos, IPtr<IResultat>& resultat,
                                           uint32_t autorisationsSpeciales, TOrdreReseau* ordre) = 0;
  virtual void EnvoyerOrdreReseauAsynchrone(uint8_t transport, const TypeInfosEchange& infos, IPtr<IResultat>& resultat,
                                            uint32_t autorisationsSpeciales, TOrdreReseau* ordre) = 0;
  virtual bool UdpActif() = 0;
  virtual bool TcpActif() = 0;
  // The client-side exclusive-mode flag of the TCP transport.
  virtual bool ModeExclusifEnCours() = 0;

protected:
  ~ICommuniquantReseau() = default;
};

enum class TypeEvenementCommunicationClient : uint8_t {
  ECC_ChangementServeursPresents = 0,
  ECC_CommunicationPrete = 1,
  ECC_DeconnexionTCP = 2
};

KOL_EVENEMENT(TEvenementCommunicationClient,
              void(ICommuniquantReseau* AClient, TypeEvenementCommunicationClient AEvenement, int32_t AIdentLocal,
                   int32_t AIdentConnexion))

} // namespace kol

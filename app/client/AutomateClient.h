#pragma once
// A test automaton that drives the client through the connection without a user, when one is registered.
#include "core/object/Objet.h"
#include "net/transport/Type_CommIp.h"

namespace kol {

struct IAutomateClient : virtual IInterface {
  KOL_IID("{2D304E6E-B410-4266-A011-768C76A222F0}");
  // On arrival in the search for servers: true when it tried to connect itself.
  virtual bool EssaiConnexion() = 0;
  // On arrival in the connected state: true when it logged in itself (the login dialog stays hidden).
  virtual bool EssaiLogin() = 0;
  // At each idle call while the base is loaded.
  virtual bool TraiterBaseChargee() = 0;
  virtual void Connecte() = 0;
  virtual void ReponseLogin(TypeResultatReponseLogin aResultat) = 0;
  virtual void Logue() = 0;
  // On arrival in the loaded-base state.
  virtual void BaseChargee() = 0;

protected:
  ~IAutomateClient() = default;
};

} // namespace kol

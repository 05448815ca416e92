#pragma once
// The server's ReriRuz service: the school's single sign-on settings, sent on request and pushed to every logged-in
// client when they change, and the sign-on address of a connection, sent back to it in a command.
#include "net/client/InfosReriRuz.h"
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace kol::serveur {

class TServeurKolvane;

KOL_RS_DECLARER(ReriRuzServeur_RS_ServiceInactif);

class TServiceReriRuzServeur : public TObjetInterfacable, public virtual IServiceReriRuzServeur {
  KOL_CLASSE(TServiceReriRuzServeur, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceReriRuzServeur)
public:
  explicit TServiceReriRuzServeur(TServeurKolvane& AServeur);
  // Offers the service to clients in the server's proxy list (which then holds it).
  void Offrir();

  // While the service is active: the address made for that connection and target; otherwise an error text.
  void DemanderUrlConnexion(int32_t AIdentConnexion, uint8_t ACible) override;
  void GetInfosReriRuz(TypeInfosReriRuz& AInfos) override { AInfos = Infos; }
  void ChangerInfos(const TypeInfosReriRuz& AInfos);

  TypeInfosReriRuz Infos;
  // "https://<domain>/connexion?cible=<target>" unless replaced (a misbehaving server sends what it likes).
  std::function<QString(int32_t AIdentConnexion, uint8_t ACible)> FabriquerUrl;
  // The requests received: connection and target.
  std::vector<std::pair<int32_t, uint8_t>> Demandes;

private:
  TServeurKolvane& FServeur;
};

} // namespace kol::serveur

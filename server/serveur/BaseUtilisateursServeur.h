#pragma once
// The server's users base, built at start from the users it was given: each user under the ident that the login
// exchange reports, then the articles every users base holds; each user is assigned to the Administration group in
// the single profile. Clients receive it in the users-base file's current layout; the older one (profiles of version
// 5, users and groups of version 10) is written too. The base holds no password (its blocks are those of the empty
// password): every client receives the whole base, and logins are checked here.
#include "server/serveur/UtilisateursServeur.h"
#include <QByteArray>
#include <memory>

namespace kol {
class TBaseXiUtilisateurs;
class TListeProxiesServicesInvocables;
} // namespace kol

namespace kol::serveur {

class TBaseUtilisateursServeur {
public:
  explicit TBaseUtilisateursServeur(const TUtilisateursServeur& AUtilisateurs);
  ~TBaseUtilisateursServeur();
  TBaseUtilisateursServeur(const TBaseUtilisateursServeur&) = delete;
  TBaseUtilisateursServeur& operator=(const TBaseUtilisateursServeur&) = delete;

  TBaseXiUtilisateurs& Base() const { return *FBase; }
  // The current layout, as clients fetch it.
  QByteArray Flux() const;
  // The older layout, which clients still read.
  QByteArray FluxAncien() const;

private:
  std::unique_ptr<TListeProxiesServicesInvocables> FServices;
  std::unique_ptr<TBaseXiUtilisateurs> FBase;
};

} // namespace kol::serveur

#pragma once
// The server's users base, built at start from the users it was given: each user under the ident that the login
// exchange reports, then the articles every users base holds; each user is assigned to the Administration group in
// the single profile. Clients receive it in the users-base file's current layout; the older one (profiles of version
// 5, users and groups of version 10) is written too. The base holds no password (its blocks are those of the empty
// password): every client receives the whole base, and logins are checked here.
#include "net/client/Types_BaseUtilisateurs.h"
#include "server/serveur/UtilisateursServeur.h"
#include <QByteArray>
#include <memory>
#include <set>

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

  // The server's to change: what it holds is what the clients fetch next and what logins are checked against.
  TBaseXiUtilisateurs& Base() const { return *FBase; }
  // The users of the list that the base lacks (by ident) come in, each assigned to the Administration group of the
  // single profile; the others are left as the base holds them.
  void Completer(const TUtilisateursServeur& AUtilisateurs);
  // The rules of the users base for the user of that ident in the single profile (the client asks the same
  // questions of its copy, which decides nothing).
  bool PeutSeConnecter(uint32_t AIdent) const;
  TypeGenreAutorisation Autorisation(uint32_t AIdent) const;
  // The current layout, as clients fetch it.
  QByteArray Flux() const;
  // The older layout, which clients still read.
  QByteArray FluxAncien() const;

private:
  std::unique_ptr<TListeProxiesServicesInvocables> FServices;
  std::unique_ptr<TBaseXiUtilisateurs> FBase;
  std::set<uint32_t> FAffectes; // the idents of the list's users assigned once
};

} // namespace kol::serveur

#pragma once
// The users base as the client reaches it: through its manager in the extension registry.
#include "core/object/Objet.h"

namespace kol {

class TBaseXi;
class TXiClientServeur_;
class TXiProfilServeur;

struct IGestionBaseUtilisateurs : virtual IInterface {
  KOL_IID("{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}");
  // None while there is no users base.
  virtual TBaseXi* BaseUtilisateurs() = 0;

protected:
  ~IGestionBaseUtilisateurs() = default;
};

// None when no manager is registered.
IPtr<IGestionBaseUtilisateurs> GetGestionBaseUtilisateurs();
// The table of that class in the users base; none when no manager is registered, it has no base, or reaching it
// raised. The accessors of the tables above this layer are built on it, beside the users base.
TXiClientServeur_* TableDeLaBaseUtilisateurs(TClasse AClasse);
// The server-profiles table of the users base; none when the users base is not available.
TXiProfilServeur* TableProfilsServeur();

} // namespace kol

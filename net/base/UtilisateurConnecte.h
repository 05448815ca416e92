#pragma once
// Who the server logged in, as the connected-user service keeps it: the base code needs the user's kind and ident
// (a new base is created for them), the client link records them on every login answer.
#include "core/object/Objet.h"
#include <cstdint>

namespace kol {

struct IGestionUtilisateurConnecte : virtual IInterface {
  KOL_IID("{67DCD5DF-C569-45F7-A1B5-102C96758BC6}");
  // Keeps who the server logged in and looks the user's login up in the users base.
  virtual void SetUtilisateurConnecte(uint8_t aStatut, uint8_t aGenreUtilisateur, uint32_t aIdentUtilisateur,
                                      uint32_t aIdentEtendu) = 0;
  virtual uint8_t GenreUtilisateurConnecte() = 0;
  virtual uint32_t IdentUtilisateurConnecte() = 0;

protected:
  ~IGestionUtilisateurConnecte() = default;
};

} // namespace kol

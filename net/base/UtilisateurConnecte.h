#pragma once
// Who the server logged in on this workstation, as the connected-user service keeps it: the base code needs the
// user's kind and ident (a new base is created for them), the client link records them on every login answer, the
// client's screens and caches ask for the login mode and the effective ident.
#include "core/object/Objet.h"
#include "net/platform/Type_LoginCrypte.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include <cstdint>

namespace kol {

struct IGestionUtilisateurConnecte : virtual IInterface {
  KOL_IID("{67DCD5DF-C569-45F7-A1B5-102C96758BC6}");
  virtual uint8_t GetModeDeLogin() = 0;
  virtual TypeLoginCrypte GetLogin() = 0;
  virtual uint32_t GetIdentUtilisateur() = 0;
  // The article number of the user in the users table (0: none).
  virtual uint32_t GetNumeroUtilisateur() = 0;
  virtual uint32_t GetIdentUtilisateurEtendu() = 0;
  // The teacher's or staff member's ident in the school base outside the administrative mode, else the user's.
  virtual uint32_t GetIdentEffectif() = 0;
  virtual uint8_t GetGenreUtilisateur() = 0;
  virtual void GetInfos(uint8_t& aGenre, uint8_t& aModeDeLogin, uint32_t& aIdentUtilisateur,
                        uint32_t& aIdentUtilisateurEtendu) = 0;
  virtual void SetUtilisateurConnecte(uint8_t aGenre, uint8_t aModeDeLogin, uint32_t aIdentUtilisateur,
                                      uint32_t aIdentUtilisateurEtendu) = 0;
  virtual void SelectionnerSuperviseur() = 0;
  virtual void Reinitialiser() = 0;
  virtual bool EstSuperUtilisateur() = 0;
  virtual bool EstAdministrateur(uint32_t aProfilServeur) = 0;
  // Code 0: same password; 3: another password; 4: no such user.
  virtual bool VerifierMotDePasse(uint32_t aIdentUtilisateur, const TypeMotDePasseCrypte& aMotDePasse,
                                  uint32_t& aNumero, uint8_t& aCode) = 0;

protected:
  ~IGestionUtilisateurConnecte() = default;
};

} // namespace kol

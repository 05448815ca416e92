#pragma once
// Who is logged in on this workstation, and the questions asked about that user. The user's article is read from
// the users base at each question: the base is replaced whole when the server sends it again.
#include "net/base/UtilisateurConnecte.h"
#include "net/client/I_GestionBaseUtilisateurs.h"

namespace kol {

class TXiUtilisateur;

class TGestionUtilisateurConnecte : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte {
  KOL_CLASSE(TGestionUtilisateurConnecte, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte)
  explicit TGestionUtilisateurConnecte(const IPtr<IGestionBaseUtilisateurs>& AUtilisateurs,
                                       bool liberationAutomatique = true);

  uint8_t GetModeDeLogin() override { return FModeDeLogin; }
  TypeLoginCrypte GetLogin() override { return FLogin; }
  uint32_t GetIdentUtilisateur() override { return FIdentUtilisateur; }
  uint32_t GetNumeroUtilisateur() override;
  uint32_t GetIdentUtilisateurEtendu() override { return FIdentUtilisateurEtendu; }
  uint32_t GetIdentEffectif() override { return FModeDeLogin != 0 ? FIdentUtilisateurEtendu : FIdentUtilisateur; }
  uint8_t GetGenreUtilisateur() override { return FGenreUtilisateur; }
  void GetInfos(uint8_t& aGenre, uint8_t& aModeDeLogin, uint32_t& aIdentUtilisateur,
                uint32_t& aIdentUtilisateurEtendu) override;
  // The client link gives the status the server granted (TypeStatutConnection) as the kind, and the login mode
  // the identification answer carried.
  void SetUtilisateurConnecte(uint8_t aGenre, uint8_t aModeDeLogin, uint32_t aIdentUtilisateur,
                              uint32_t aIdentUtilisateurEtendu) override;
  void SelectionnerSuperviseur() override;
  // Kind 6: nobody granted anything.
  void Reinitialiser() override;
  bool EstSuperUtilisateur() override;
  bool EstAdministrateur(uint32_t aProfilServeur) override;
  bool VerifierMotDePasse(uint32_t aIdentUtilisateur, const TypeMotDePasseCrypte& aMotDePasse, uint32_t& aNumero,
                          uint8_t& aCode) override;

private:
  // None while there is no users base.
  TXiUtilisateur* TableUtilisateurs() const;

  IPtr<IGestionBaseUtilisateurs> FUtilisateurs;
  uint8_t FModeDeLogin = 0;
  uint32_t FIdentUtilisateur = 0;
  TypeLoginCrypte FLogin;
  uint32_t FIdentUtilisateurEtendu = 0;
  uint8_t FGenreUtilisateur = 6;
};

} // namespace kol

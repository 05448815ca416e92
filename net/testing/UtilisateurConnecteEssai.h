#pragma once
// The connected user as the tests set it: four values, no users base behind them.
#include "net/base/UtilisateurConnecte.h"

namespace kol::essai {

struct TUtilisateurConnecteValeurs : public virtual IGestionUtilisateurConnecte {
  uint8_t Genre = 6;
  uint8_t ModeDeLogin = 0;
  uint32_t Ident = 0;
  uint32_t IdentEtendu = 0;

  uint8_t GetModeDeLogin() override { return ModeDeLogin; }
  TypeLoginCrypte GetLogin() override { return {}; }
  uint32_t GetIdentUtilisateur() override { return Ident; }
  uint32_t GetNumeroUtilisateur() override { return 0; }
  uint32_t GetIdentUtilisateurEtendu() override { return IdentEtendu; }
  uint32_t GetIdentEffectif() override { return ModeDeLogin != 0 ? IdentEtendu : Ident; }
  uint8_t GetGenreUtilisateur() override { return Genre; }
  void GetInfos(uint8_t& aGenre, uint8_t& aMode, uint32_t& aIdent, uint32_t& aIdentEtendu) override
  {
    aGenre = Genre;
    aMode = ModeDeLogin;
    aIdent = Ident;
    aIdentEtendu = IdentEtendu;
  }
  void SetUtilisateurConnecte(uint8_t aGenre, uint8_t aMode, uint32_t aIdent, uint32_t aIdentEtendu) override
  {
    Genre = aGenre;
    ModeDeLogin = aMode;
    Ident = aIdent;
    IdentEtendu = aIdentEtendu;
  }
  void SelectionnerSuperviseur() override { SetUtilisateurConnecte(0, 0, 0, 0); }
  void Reinitialiser() override { SetUtilisateurConnecte(6, 0, 0, 0); }
  bool EstSuperUtilisateur() override { return false; }
  bool EstAdministrateur(uint32_t) override { return false; }
  bool VerifierMotDePasse(uint32_t, const TypeMotDePasseCrypte&, uint32_t& aNumero, uint8_t& aCode) override
  {
    aNumero = 0;
    aCode = 4;
    return false;
  }
};

} // namespace kol::essai

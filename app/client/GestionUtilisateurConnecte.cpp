#include "app/client/GestionUtilisateurConnecte.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/tables/TableUTI_AffectationUtilisateur.h"
#include "data/tables/TableUTI_Utilisateur.h"

namespace kol {

namespace {
// A cleared login reads as the empty text: a block of zeros would read as 32 characters of noise.
TypeLoginCrypte LoginVide()
{
  return EcrireLoginCrypte(QStringView());
}
} // namespace

TGestionUtilisateurConnecte::TGestionUtilisateurConnecte(const IPtr<IGestionBaseUtilisateurs>& AUtilisateurs,
                                                         bool liberationAutomatique)
    : TObjetInterfacable(liberationAutomatique), FUtilisateurs(AUtilisateurs)
{
  Reinitialiser();
}

TXiUtilisateur* TGestionUtilisateurConnecte::TableUtilisateurs() const
{
  auto* base = FUtilisateurs ? dynamic_cast<TBaseXiUtilisateurs*>(FUtilisateurs->BaseUtilisateurs()) : nullptr;
  return base ? base->XiUtilisateur() : nullptr;
}

uint32_t TGestionUtilisateurConnecte::GetNumeroUtilisateur()
{
  const TXiUtilisateur* t = TableUtilisateurs();
  return t && FIdentUtilisateur != 0 ? t->NumeroParIdent(FIdentUtilisateur) : 0;
}

void TGestionUtilisateurConnecte::GetInfos(uint8_t& aGenre, uint8_t& aModeDeLogin, uint32_t& aIdentUtilisateur,
                                           uint32_t& aIdentUtilisateurEtendu)
{
  aGenre = FGenreUtilisateur;
  aModeDeLogin = FModeDeLogin;
  aIdentUtilisateur = FIdentUtilisateur;
  aIdentUtilisateurEtendu = FIdentUtilisateurEtendu;
}

void TGestionUtilisateurConnecte::SetUtilisateurConnecte(uint8_t aGenre, uint8_t aModeDeLogin,
                                                         uint32_t aIdentUtilisateur, uint32_t aIdentUtilisateurEtendu)
{
  FGenreUtilisateur = aGenre;
  FModeDeLogin = aModeDeLogin;
  FIdentUtilisateur = aIdentUtilisateur;
  FIdentUtilisateurEtendu = aIdentUtilisateurEtendu;
  FLogin = LoginVide();
  const TXiUtilisateur* t = TableUtilisateurs();
  if (const TypeUtilisateur* u = t ? t->EnregistrementType(GetNumeroUtilisateur()) : nullptr)
    FLogin = EcrireLoginCrypte(LireLoginCrypte(u->LoginUtilisateur));
}

void TGestionUtilisateurConnecte::SelectionnerSuperviseur()
{
  FGenreUtilisateur = 0;
  FModeDeLogin = 0;
  FLogin = LoginVide();
  FIdentUtilisateurEtendu = 0;
  FIdentUtilisateur = 0;
  const TXiUtilisateur* t = TableUtilisateurs();
  if (const TypeUtilisateur* u = t ? t->EnregistrementType(t->NumeroSuperviseur()) : nullptr) {
    FIdentUtilisateur = u->Ident;
    FLogin = EcrireLoginCrypte(LireLoginCrypte(u->LoginUtilisateur));
  }
}

void TGestionUtilisateurConnecte::Reinitialiser()
{
  FGenreUtilisateur = 6;
  FModeDeLogin = 0;
  FIdentUtilisateur = 0;
  FIdentUtilisateurEtendu = 0;
  FLogin = LoginVide();
}

bool TGestionUtilisateurConnecte::EstSuperUtilisateur()
{
  const TXiUtilisateur* t = TableUtilisateurs();
  const TypeUtilisateur* u = t ? t->EnregistrementType(GetNumeroUtilisateur()) : nullptr;
  return u && TXiUtilisateur::EstSuperUtilisateur(*u);
}

bool TGestionUtilisateurConnecte::EstAdministrateur(uint32_t aProfilServeur)
{
  const uint32_t numero = GetNumeroUtilisateur();
  if (numero == 0) return false;
  auto* base = dynamic_cast<TBaseXiUtilisateurs*>(FUtilisateurs->BaseUtilisateurs());
  return base && base->XiAffectationUtilisateur()->EstAdministrateur(numero, aProfilServeur);
}

bool TGestionUtilisateurConnecte::VerifierMotDePasse(uint32_t aIdentUtilisateur,
                                                     const TypeMotDePasseCrypte& aMotDePasse, uint32_t& aNumero,
                                                     uint8_t& aCode)
{
  const TXiUtilisateur* t = TableUtilisateurs();
  aNumero = t && aIdentUtilisateur != 0 ? t->NumeroParIdent(aIdentUtilisateur) : 0;
  const TypeUtilisateur* u = t ? t->EnregistrementType(aNumero) : nullptr;
  if (!u) {
    aCode = 4;
    return false;
  }
  // exact: the case of a password counts here, unlike the blocks' own comparison
  const bool egal = LireMotDePasseCrypte(u->MotDePasse) == LireMotDePasseCrypte(aMotDePasse);
  aCode = egal ? 0 : 3;
  return egal;
}

} // namespace kol

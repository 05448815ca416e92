// The login exchange of the stand-in server: identification, authentication with the switch to enciphered frames,
// login and logout.
#include "server/serveur/ServeurKolvane.h"
#include "server/serveur/ServeurLogin.h"
#include "core/object/Sources.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/tables/TableUTI_Utilisateur.h"
#include "net/platform/Cryptage.h"
#include "net/platform/Type_LoginCrypte.h"
#include "net/transport/Chiffreur.h"
#include <QtEndian>
#include <optional>

namespace kol::serveur {

namespace {

// An envelope of that many random bytes under a random key: it has the size of a real one and opens with no key
// the client holds.
QByteArray EnveloppeLeurre(int32_t tailleClaire)
{
  QByteArray clair(tailleClaire, '\0');
  OctetsAleatoires(clair.data(), size_t(clair.size()));
  return TChiffreurClientServeur(MotDePasseAleatoire(24)).Chiffrer(clair);
}

} // namespace

bool StatutAccorde(TypeStatutConnection aDemande, TypeGenreAutorisation aAutorisation, bool aExclusifAilleurs,
                   TypeStatutConnection& aAccorde)
{
  using S = TypeStatutConnection;
  using A = TypeGenreAutorisation;
  // never more than the group gives, and nothing more than consultation while another holds the base
  const S plafond = aExclusifAilleurs || aAutorisation == A::GA_Consult ? S::AutoriseConsult
                    : aAutorisation == A::GA_ModifRestreinte            ? S::AutoriseModifRestreinte
                                                                        : S::AutoriseModif;
  switch (aDemande) {
  case S::DemandeModif:
  case S::DemandeAdmin:
  case S::DemandeAutomatique: aAccorde = plafond; return true;
  case S::DemandeModifRestreinte:
    aAccorde = plafond == S::AutoriseModif ? S::AutoriseModifRestreinte : plafond;
    return true;
  case S::DemandeConsult:
  case S::DemandeInvite: aAccorde = S::AutoriseConsult; return true;
  default: return false;
  }
}

QByteArray BlocLogin(const QString& login)
{
  const TypeLoginCrypte bloc = EcrireLoginCrypte(login);
  return QByteArray(reinterpret_cast<const char*>(bloc.FValeurCryptee.data()), qsizetype(bloc.FValeurCryptee.size()));
}

QString CleCanalAleatoire()
{
  uint8_t o[16];
  OctetsAleatoires(o, sizeof o);
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(o), sizeof o).toHex());
}

TBaseUtilisateursServeur& TServeurKolvane::BaseUtilisateursAJour()
{
  if (!FBaseUtilisateurs)
    FBaseUtilisateurs = std::make_unique<TBaseUtilisateursServeur>(FUtilisateurs);
  else
    FBaseUtilisateurs->Completer(FUtilisateurs);
  return *FBaseUtilisateurs;
}

uint32_t TServeurKolvane::IdentDansBaseUtilisateurs(const TUtilisateurServeur& aCompte)
{
  if (aCompte.Ident != 0) return aCompte.Ident;
  // A person is connected as the guest of the users base.
  const TXiUtilisateur& utilisateurs = *BaseUtilisateursAJour().Base().XiUtilisateur();
  return utilisateurs.IdentParNumero(utilisateurs.NumeroParLogin(EcrireLoginCrypte(QStringView(cLoginInvite))));
}

bool TServeurKolvane::ReceptionIdentification(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t,
                                              const uint8_t* aParametre, uint32_t aTaille)
{
  TConnexionServeur* c = FCourante;
  if (!c || c->Fermee) return false;
  c->Authentifie = false;
  c->UtilisateurEnCours = nullptr;
  c->ModeDeLogin = aParametre[0];
  const uint8_t* enveloppe = aParametre + 1;
  const int32_t taille = int32_t(aTaille - 1);
  // The mask is enciphered under the user's logins: the user is the one whose key opens it. A person is looked for
  // only among those of the mode asked.
  const TUtilisateurServeur* utilisateur = nullptr;
  std::array<uint8_t, 16> masque{};
  bool entete = false;
  try {
    entete = TChiffreurClientServeur::TailleApresDechiffrement(enveloppe, taille) == 16;
  } catch (const EExceptionChiffrement&) {}
  const auto chercher = [&](const std::vector<TUtilisateurServeur>& aComptes, bool aPersonnes) {
    for (const TUtilisateurServeur& u : aComptes) {
      if (utilisateur) return;
      if (aPersonnes && u.Genre != c->ModeDeLogin) continue;
      TChiffreurClientServeur chiffreur(TChiffreurClientServeur::TexteCle(u.Login, u.LoginEtendu));
      if (chiffreur.TryDechiffrer(enveloppe, taille, 16, masque.data())) utilisateur = &u;
    }
  };
  if (entete) {
    chercher(FUtilisateurs.Liste(), false);
    chercher(FUtilisateurs.Personnes(), true);
  }
  QByteArray r(TailleEnteteIdentification, '\0');
  auto* p = reinterpret_cast<uchar*>(r.data());
  if (utilisateur) {
    OctetsAleatoires(c->Secret.data(), c->Secret.size());
    c->Masque = masque;
    c->UtilisateurEnCours = utilisateur;
    p[0] = utilisateur->Genre;
    qToLittleEndian<uint32_t>(IdentDansBaseUtilisateurs(*utilisateur), p + 4);
    r.replace(8, 68, BlocLogin(utilisateur->Login));
    p = reinterpret_cast<uchar*>(r.data());
    qToLittleEndian<uint32_t>(utilisateur->IdentEtendu, p + 76);
    p[80] = 0;
    TChiffreurClientServeur chiffreur(TChiffreurClientServeur::TexteCle(
        utilisateur->Login, utilisateur->MotDePasse, utilisateur->LoginEtendu, utilisateur->MotDePasseEtendu));
    r += chiffreur.Chiffrer(QByteArray(reinterpret_cast<const char*>(c->Secret.data()), 16));
  } else {
    p[80] = uint8_t(TypeResultatReponseLogin::LoginInconnu);
    // Beyond 84 bytes, or the client would not read the refusal; the same size as an acceptance.
    r += EnveloppeLeurre(16);
  }
  if (auto m = Script.Prendre(TypeMalfacon::IdentificationCourte)) r.resize(m->Valeur);
  Repondre(*c, CM_REPONDRE_IDENTIFICATION, r);
  return true;
}

bool TServeurKolvane::ReceptionAuthentification(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t,
                                                const uint8_t* aParametre, uint32_t aTaille)
{
  TConnexionServeur* c = FCourante;
  if (!c || c->Fermee) return false;
  // One attempt per identification.
  const TUtilisateurServeur* u = c->UtilisateurEnCours;
  c->UtilisateurEnCours = nullptr;
  bool accepte = false;
  std::optional<TChiffreurClientServeur> chiffreur;
  if (u) {
    chiffreur.emplace(TChiffreurClientServeur::TexteCle(u->Login, u->MotDePasse, u->LoginEtendu, u->MotDePasseEtendu));
    try {
      uint8_t clair[48];
      if (TChiffreurClientServeur::TailleApresDechiffrement(aParametre, int32_t(aTaille)) == 48 &&
          chiffreur->TryDechiffrer(aParametre, int32_t(aTaille), 48, clair)) {
        accepte = true;
        for (size_t i = 0; i < 16; ++i)
          if (clair[c->Masque[i] & 0x1F] != c->Secret[i]) accepte = false;
      }
    } catch (const EExceptionChiffrement&) {}
  }
  c->Masque.fill(0);
  c->Secret.fill(0);
  QByteArray r(TailleEnteteAuthentification, '\0');
  if (!accepte) {
    r[0] = char(TypeResultatReponseLogin::MotDePasseIncorrect);
    const QByteArray leurre = EnveloppeLeurre(TailleCleCanal);
    qToLittleEndian<uint32_t>(uint32_t(leurre.size()), reinterpret_cast<uchar*>(r.data()) + 168);
    Repondre(*c, CM_REPONDRE_AUTHENTIFICATION, r + leurre);
    return true;
  }
  const QString cle = CleCanalAleatoire();
  QByteArray clair(TailleCleCanal, '\0');
  TypeChaineCourte60(cle).EcrireOctets(reinterpret_cast<uint8_t*>(clair.data()));
  QByteArray enveloppe = Script.Prendre(TypeMalfacon::AuthentificationIndechiffrable) ? EnveloppeLeurre(TailleCleCanal)
                                                                                      : chiffreur->Chiffrer(clair);
  qToLittleEndian<uint32_t>(uint32_t(enveloppe.size()), reinterpret_cast<uchar*>(r.data()) + 168);
  Repondre(*c, CM_REPONDRE_AUTHENTIFICATION, r + enveloppe);
  // The answer went plain (or under the previous key); from now on both directions are enciphered.
  for (TypeContexteCanal& x : c->Contextes) {
    x.Format = 2;
    x.Cle = cle;
  }
  c->Authentifie = true;
  c->Utilisateur = u;
  return true;
}

bool TServeurKolvane::ReceptionLogin(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t,
                                     const uint8_t* aParametre, uint32_t)
{
  using R = TypeResultatReponseLogin;
  using S = TypeStatutConnection;
  TConnexionServeur* c = FCourante;
  if (!c || c->Fermee) return false;
  const uint32_t profil = qFromLittleEndian<uint32_t>(aParametre);
  const uint8_t demande = aParametre[4];
  R resultat = R::LoginOk;
  S accorde = S::NonAutorise;
  const bool exclusifAilleurs = FDetenteurExclusif != 0 && FDetenteurExclusif != c->Ident;
  if (!c->Authentifie || !c->Utilisateur) {
    resultat = R::ConnexionRefusee;
  } else if (profil != 0 && profil != FOptions.IdentProfilServeur) {
    resultat = R::GroupeInconnu;
  } else {
    for (auto& [ident, autre] : FConnexions)
      if (ident != c->Ident && !autre->Fermee && autre->Logue && autre->Utilisateur == c->Utilisateur)
        resultat = R::UtilisateurDejaLogue;
    if (resultat == R::LoginOk) {
      // the users base authorises here; the client's copy only tells its screens
      const uint32_t ident = IdentDansBaseUtilisateurs(*c->Utilisateur);
      const TBaseUtilisateursServeur& base = BaseUtilisateursAJour();
      if (!base.PeutSeConnecter(ident))
        resultat = R::GroupeInconnu;
      else if (!StatutAccorde(S(demande), base.Autorisation(ident), exclusifAilleurs, accorde))
        resultat = R::ConnexionRefusee;
    }
  }
  if (resultat == R::LoginOk)
    if (auto m = Script.Prendre(TypeMalfacon::ResultatLogin); m && m->Valeur != 0) resultat = R(m->Valeur);
  if (resultat != R::LoginOk) accorde = S::NonAutorise;
  const bool etaitLogue = c->Logue;
  c->Logue = resultat == R::LoginOk;
  c->Statut = accorde;
  if (etaitLogue && !c->Logue) QuitterSession(*c, TypeActionExclusive::AE_ChangementConnexion);
  QByteArray r(2, '\0');
  r[0] = char(accorde);
  r[1] = char(resultat);
  Repondre(*c, CM_REPONDRE_LOGIN, r);
  if (c->Logue && exclusifAilleurs) {
    // The newcomer learns that the base is taken.
    QByteArray mode(8, '\0');
    mode[0] = char(TypeGenreProcess::GP_Serveur);
    mode[1] = 1;
    qToLittleEndian<int32_t>(FDetenteurExclusif, reinterpret_cast<uchar*>(mode.data()) + 4);
    Repondre(*c, CM_MODE_EXCLUSIF_MODIFIE, mode);
    Repondre(*c, CM_VERROU_MODE_EXCLUSIF_MODIFIE, QByteArray::fromHex("0201"));
  }
  return true;
}

bool TServeurKolvane::ReceptionLogout(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                      uint32_t)
{
  TConnexionServeur* c = FCourante;
  if (!c || c->Fermee) return false;
  if (c->Logue) QuitterSession(*c, TypeActionExclusive::AE_ChangementConnexion);
  c->Logue = false;
  c->Authentifie = false;
  c->Utilisateur = nullptr;
  c->Statut = TypeStatutConnection::NonAutorise;
  // The client goes back to plain frames once it has asked.
  InitialiserContextesCanal(c->Contextes);
  return true;
}

} // namespace kol::serveur

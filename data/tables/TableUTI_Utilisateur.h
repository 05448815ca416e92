#pragma once
// The users of the users base: who may log in, with a scrambled login and password. The supervisor and the guest
// are built in and kept from changes.
#include "core/values/EnsembleCardinal.h"
#include "core/xi/XiClientServeur.h"
#include "net/client/Types_BaseUtilisateurs.h"
#include "net/platform/Type_LoginCrypte.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include <QString>

namespace kol {

class TXiReriRuz;

struct TypeUtilisateur {
  uint32_t Ident = 0;
  TypeGenreUtilisateur GenreUtilisateur = TypeGenreUtilisateur::GU_SuperUtilisateur;
  QString NomUtilisateur;
  TypeLoginCrypte LoginUtilisateur;
  TypeMotDePasseCrypte MotDePasse;
  bool MDPModifiable = false;
  bool AdminPotentiel = false;
  QString Email;
  QString IdentifiantLDAP;
  bool Synchronise = false;
  uint32_t NumeroReriRuz = 0; // 0: none
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeUtilisateur,
    (Ident)(GenreUtilisateur)(NomUtilisateur)(LoginUtilisateur)(MotDePasse)(MDPModifiable)(AdminPotentiel)(Email)(IdentifiantLDAP)(Synchronise)(NumeroReriRuz))
extern template class TXiC<TypeUtilisateur, TXiClientServeur_>;
extern template class TXiClientServeur<TypeUtilisateur>;

class TXiUtilisateur : public TXiClientServeur<TypeUtilisateur> {
  KOL_CLASSE(TXiUtilisateur, TXiClientServeur_)
  explicit TXiUtilisateur(TXiReriRuz* AReriRuz);

  void DeclarerReferencements() override;
  // A standard user who may become an administrator, with the empty login and password.
  void InitialiserEnregistrementType(TypeUtilisateur& AEnregistrement) override;
  bool ArticleModifiable(uint32_t ANumero) override { return !FArticlesProteges.Contient(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !FArticlesProteges.Contient(ANumero); }
  void Vider() override;
  std::unique_ptr<TEtatXi> CreerEtat() const override;
  void CopierEtat(const TEtatXi& ASource) override;

  void ProtegerArticle(uint32_t ANumero) { FArticlesProteges.Ajouter(ANumero); }
  const TypeEnsembleCardinal& ArticlesProteges() const { return FArticlesProteges; }
  static bool EstSuperUtilisateur(const TypeUtilisateur& AUtilisateur)
  {
    return AUtilisateur.GenreUtilisateur == TypeGenreUtilisateur::GU_SuperUtilisateur;
  }
  // The user of that login (any head, any case); 0 when none.
  uint32_t NumeroParLogin(const TypeLoginCrypte& ALogin) const;
  // The user of that display name; 0 when none.
  uint32_t NumeroParNom(const QString& ANom) const;

  uint32_t NumeroSuperviseur() const { return FNumeroSuperviseur; }
  uint32_t NumeroInvite() const { return FNumeroInvite; }
  void FixerSuperviseur(uint32_t ANumero) { FNumeroSuperviseur = ANumero; }
  void FixerInvite(uint32_t ANumero) { FNumeroInvite = ANumero; }

  void MarquerNonSynchronises();
  void SynchroniserDepuis(const TXiUtilisateur& ASource);
  void SupprimerNonSynchronises();

  TXiReriRuz* TableReriRuz() const { return FReriRuz; }

  TIndexComparaison<TypeUtilisateur>* TriLoginUtilisateur;
  TIndexComparaison<TypeUtilisateur>* TriNomUtilisateur;
  TIndexComparaison<TypeUtilisateur>* TriGenreUtilisateur;
  TIndexComparaison<TypeUtilisateur>* TriNumeroReriRuz;

private:
  TXiReriRuz* FReriRuz;
  uint32_t FNumeroSuperviseur = 0;
  uint32_t FNumeroInvite = 0;
  TypeEnsembleCardinal FArticlesProteges;
};

} // namespace kol

#pragma once
// The user groups of the users base: what their members may do, their rights and their automatic logout. The
// Administration group is built in and kept from changes.
#include "core/values/EnsembleCardinal.h"
#include "core/xi/XiClientServeur.h"
#include "net/client/Types_BaseUtilisateurs.h"
#include <QString>
#include <vector>

namespace kol {

class TXiReriRuz;

struct TypeGroupeUtilisateurs {
  uint32_t Ident = 0;
  QString Nom;
  TypeGenreAutorisation Autorisations = TypeGenreAutorisation::GA_Admin;
  std::vector<uint8_t> Droits; // as the rights keep them
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
  bool Synchronise = false;
  uint32_t NumeroReriRuz = 0; // 0: none
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeGroupeUtilisateurs,
    (Ident)(Nom)(Autorisations)(Droits)(DeconnexionAuto)(DelaiDeconnexion)(Synchronise)(NumeroReriRuz))
extern template class TXiC<TypeGroupeUtilisateurs, TXiClientServeur_>;
extern template class TXiClientServeur<TypeGroupeUtilisateurs>;

class TXiGroupeUtilisateurs : public TXiClientServeur<TypeGroupeUtilisateurs> {
  KOL_CLASSE(TXiGroupeUtilisateurs, TXiClientServeur_)
  explicit TXiGroupeUtilisateurs(TXiReriRuz* AReriRuz);

  void DeclarerReferencements() override;
  // Modification, no rights, automatic logout off after 900.
  void InitialiserEnregistrementType(TypeGroupeUtilisateurs& AEnregistrement) override;
  bool ArticleModifiable(uint32_t ANumero) override { return !FArticlesProteges.Contient(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !FArticlesProteges.Contient(ANumero); }
  void Vider() override;
  std::unique_ptr<TEtatXi> CreerEtat() const override;
  void CopierEtat(const TEtatXi& ASource) override;

  void ProtegerArticle(uint32_t ANumero) { FArticlesProteges.Ajouter(ANumero); }
  const TypeEnsembleCardinal& ArticlesProteges() const { return FArticlesProteges; }
  // Raises EExceptionArticleInexistant for a number that is not live.
  bool EstGroupeAdministrateur(uint32_t ANumero) const;
  // 0 when none.
  uint32_t NumeroParNom(const QString& ANom) const;

  uint32_t NumeroGroupeAdministration() const { return FNumeroGroupeAdministration; }
  void FixerGroupeAdministration(uint32_t ANumero) { FNumeroGroupeAdministration = ANumero; }

  void MarquerNonSynchronises();
  void SynchroniserDepuis(const TXiGroupeUtilisateurs& ASource);
  void SupprimerNonSynchronises();

  TIndexComparaison<TypeGroupeUtilisateurs>* TriNom;
  TIndexComparaison<TypeGroupeUtilisateurs>* TriAutorisations;
  TIndexComparaison<TypeGroupeUtilisateurs>* TriNumeroReriRuz;

private:
  TXiReriRuz* FReriRuz;
  uint32_t FNumeroGroupeAdministration = 0;
  TypeEnsembleCardinal FArticlesProteges;
};

} // namespace kol

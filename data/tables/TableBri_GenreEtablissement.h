#pragma once
// The kinds of establishment: college, lycée, the empty kind, and the kinds users add.
#include "data/tables/TableBri.h"

namespace kol {

KOL_ENUMERATION(TypeOrigineCreationGenreEtablissement, uint8_t,
                (OCGE_Utilisateur)(OCGE_Vide)(OCGE_Pre_College)(OCGE_Pre_Lycee))

struct TypeGenreEtablissement {
  uint32_t Ident = 0;
  TypeOrigineCreationGenreEtablissement OrigineCreation = TypeOrigineCreationGenreEtablissement::OCGE_Utilisateur;
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeGenreEtablissement, (Ident)(OrigineCreation)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeGenreEtablissement)

class TXiGenreEtablissement_Base : public TXiBri<TypeGenreEtablissement> {
  KOL_CLASSE(TXiGenreEtablissement_Base, TXiClientServeur_)
  TXiGenreEtablissement_Base();
  TIndexComparaison<TypeGenreEtablissement>* TriLibelle;
};

class TXiGenreEtablissement : public TXiGenreEtablissement_Base {
  KOL_CLASSE(TXiGenreEtablissement, TXiGenreEtablissement_Base)
  void InitialiserEnregistrementType(TypeGenreEtablissement& AEnregistrement) override;
  // A live kind of a built-in origin.
  bool EstGenrePredefini(uint32_t AGenre) const { return EstArticleIntegre(AGenre); }
  bool ArticleModifiable(uint32_t ANumero) override { return !EstGenrePredefini(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstGenrePredefini(ANumero); }
  // The built-in empty kind, remembered by the initial articles (forgotten on emptying).
  uint32_t GenreVide() const { return ArticleReserve(); }
  void FixerGenreVide(uint32_t AGenre) { RetenirArticle(AGenre); }
};

} // namespace kol

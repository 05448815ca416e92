#pragma once
// The natures of an orientation decision or wish (apprenticeship, moving up, repeating the year ...), in a display
// order; the predefined ones are made on a new base and can be neither changed nor deleted.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_OrigineCreationNature.h"

namespace kol {

struct TypeNature {
  uint32_t Ident = 0;
  TypeOrigineCreationNature OrigineCreation = TypeOrigineCreationNature::OCN_Utilisateur;
  QString Libelle;
  uint32_t Ordre = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeNature, (Ident)(OrigineCreation)(Libelle)(Ordre))
KOL_TABLE_BRI_EXTERNE(TypeNature)

class TXiNature_Base : public TXiBri<TypeNature> {
  KOL_CLASSE(TXiNature_Base, TXiClientServeur_)
  TXiNature_Base();
  TIndexComparaison<TypeNature>* TriLibelle;
  TIndexComparaison<TypeNature>* TriOrdreLibelle;
  // TriOrigine, the origin index (the predefined natures, each once), is the common layer's.
};

class TXiNature : public TXiNature_Base {
  KOL_CLASSE(TXiNature, TXiNature_Base)
  using TXiNature_Base::TXiNature_Base;

  // Only a live nature made by a user.
  bool ArticleModifiable(uint32_t ANumero) override { return EstNatureUtilisateur(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return EstNatureUtilisateur(ANumero); }

  // Exact; 0 when none.
  uint32_t NumeroParLibelle(const QString& ALibelle);
  // 0 for the user's origin, and when no nature has that origin.
  uint32_t NumeroParOrigine(TypeOrigineCreationNature AOrigine) const { return ArticleDOrigine(AOrigine); }
  uint32_t NumeroNaturePassage() const { return NumeroParOrigine(TypeOrigineCreationNature::OCN_Pre_Passage); }
  // A predefined label (trimmed, ignoring case, not accents) gives its origin; any other, the user's. Older base
  // layouts name the predefined natures only by their labels.
  static TypeOrigineCreationNature OrigineParLibelle(const QString& ALibelle);
  // The label of a predefined nature; empty for the user's origin.
  static QString LibelleDOrigine(TypeOrigineCreationNature AOrigine);

private:
  bool EstNatureUtilisateur(uint32_t ANumero) const;
};

// The five predefined natures, found or made on a new base; never made on a base read from the server.
class TGestionnaireArticlesInitiauxNature : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxNature, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxNature(TXiNature* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiNature* FTable;
};

} // namespace kol

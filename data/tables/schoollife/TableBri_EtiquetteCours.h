#pragma once
// The labels put on a course occurrence of the timetable (cancelled, moved, exceptional, a teacher's or a class's
// absence ...), each with a reason, a code and a text per kind of resource. The predefined labels may be edited but
// not deleted; users add their own.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_EtiquetteCours.h"
#include "data/values/Type_GenreRessource.h"
#include "data/values/Type_StatutMotif.h"
#include <memory>

namespace kol {

class TEnsembleNumerosArticles;

using TypeLibellesEtiquettesParGenre = TTableauEnum<TypeGenreRessource, QString>;

struct TypeEtiquetteCours {
  uint32_t Ident = 0;
  TypeOrigineCreationEtiquetteCours OrigineCreation = TypeOrigineCreationEtiquetteCours::OCEC_Utilisateur;
  QString Raison; // unique
  QString Code;
  TypeLibellesEtiquettesParGenre Libelles;
};
KOL_DECRIRE_ENREGISTREMENT(TypeEtiquetteCours, (Ident)(OrigineCreation)(Raison)(Code)(Libelles))
KOL_TABLE_BRI_EXTERNE(TypeEtiquetteCours)

class TXiEtiquetteCours_Base : public TXiBri<TypeEtiquetteCours> {
  KOL_CLASSE(TXiEtiquetteCours_Base, TXiClientServeur_)
  TXiEtiquetteCours_Base();
  TIndexComparaison<TypeEtiquetteCours>* TriRaison;
};

class TXiEtiquetteCours : public TXiEtiquetteCours_Base {
  KOL_CLASSE(TXiEtiquetteCours, TXiEtiquetteCours_Base)
  TXiEtiquetteCours();
  ~TXiEtiquetteCours() override;

  bool ArticleModifiable(uint32_t) override { return true; }
  // Only the protected labels are kept.
  bool ArticleSupprimable(uint32_t ANumero) override;

  static TypeOriginesCreationEtiquetteCours OriginesPredefinies() { return OriginesPredefiniesEtiquetteCours(); }
  // 0 when none.
  uint32_t NumeroParRaison(const QString& ARaison) const;
  // With AApprochee, the label found at the place of the folded reason when both texts, trimmed, are equal ignoring
  // case and accents.
  uint32_t NumeroParRaisonApprochee(const QString& ARaison, bool AApprochee) const;
  // 0 for an origin that is not predefined, or when its label is missing.
  uint32_t NumeroParOrigine(TypeOrigineCreationEtiquetteCours AOrigine) const;
  uint32_t NumeroPredefini(TypeOrigineCreationEtiquetteCours AOrigine) const { return ArticleDOrigine(AOrigine); }
  // Empty when the number is no label (or the kind out of range).
  QString RaisonDe(uint32_t ANumero) const;
  QString LibelleParGenre(uint32_t ANumero, TypeGenreRessource AGenre) const;
  QString RaisonPredefinie(TypeOrigineCreationEtiquetteCours AOrigine) const;
  QString LibellePredefiniParGenre(TypeOrigineCreationEtiquetteCours AOrigine, TypeGenreRessource AGenre) const;
  // Follows the table's transactions and forgets a deleted label.
  void ProtegerArticle(uint32_t ANumero);
  bool EstArticleProtege(uint32_t ANumero) const;
  // The predefined label that stands for a motive's status: OCEC_Pre_ATraiter for none or an unknown status.
  static TypeOrigineCreationEtiquetteCours OrigineDuStatutMotif(TypeStatutMotif AStatut);

private:
  std::unique_ptr<TEnsembleNumerosArticles> FArticlesProteges;
};

// Makes sure of the seventeen predefined labels (found by origin, their reason brought in line with the predefined
// text; else by reason; else made) and protects each.
class TGestionnaireArticlesInitiauxEtiquetteCours : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxEtiquetteCours, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxEtiquetteCours(TXiEtiquetteCours* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiEtiquetteCours* FTable;
};

} // namespace kol

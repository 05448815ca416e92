#pragma once
// The weightings of a course's duration (numerator over denominator, as STS-WEB counts them). The neutral one is
// remembered; the predefined ones are kept in a set that follows the table.
#include "core/serial/Duree.h"
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include <memory>

namespace kol {

class TEnsembleNumerosArticles;

struct TypePonderation {
  uint32_t Ident = 0;
  double Numerateur = 0;
  double Denominateur = 0;
  bool DepuisSTSWEB = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypePonderation, (Ident)(Numerateur)(Denominateur)(DepuisSTSWEB))
KOL_TABLE_BRI_EXTERNE(TypePonderation)

class TXiPonderation_Base : public TXiBri<TypePonderation> {
  KOL_CLASSE(TXiPonderation_Base, TXiClientServeur_)
  TXiPonderation_Base();
  TIndexComparaison<TypePonderation>* TriValeur;
  // By ratio; equal ratios side by side.
  TIndexComparaison<TypePonderation>* TriRapport;
};

class TXiPonderation : public TXiPonderation_Base {
  KOL_CLASSE(TXiPonderation, TXiPonderation_Base)
  TXiPonderation();
  ~TXiPonderation() override;

  // The neutral weighting may be neither changed nor deleted; a predefined one may be changed, not deleted.
  bool ArticleSupprimable(uint32_t ANumero) override;

  // Numerateur / Denominateur; 0 when Denominateur is 0.
  static double RapportDeLEnregistrement(const TypePonderation& AEnregistrement);
  // 1 when ANumero is not live.
  double Rapport(uint32_t ANumero) const;
  // ADuree when ANumero is not live, else ADuree times its ratio.
  void PonderationAppliquee(TypeDuree ADuree, uint32_t ANumero, TypeDuree& AResultat) const;
  // -1, 0 or 1 as A's ratio is below, equal to or above B's.
  static int32_t ComparerRapports(const TypePonderation& A, const TypePonderation& B);
  // Exact search in TriValeur; 0 when none.
  uint32_t PonderationDeValeur(double ANumerateur, double ADenominateur);

  uint32_t PonderationNeutre() const { return ArticleReserve(); }
  void FixerPonderationNeutre(uint32_t ANumero) { RetenirArticle(ANumero); }
  void AjouterPredefinie(uint32_t ANumero);
  bool EstPredefinie(uint32_t ANumero) const;

private:
  std::unique_ptr<TEnsembleNumerosArticles> FPredefinies;
};

// Finds, or on a new base makes, the neutral weighting 60/60 (remembered) and the predefined 50/60.
class TGestionnaireArticlesInitiauxPonderation : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxPonderation, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxPonderation(TXiPonderation* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  uint32_t Assurer(double ANumerateur, double ADenominateur, bool ASansCreation);
  TXiPonderation* FTable;
};

} // namespace kol

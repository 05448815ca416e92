#pragma once
// The week alternations a course follows: every week, one fortnight or the other, or weeks of the user's own. The
// predefined ones are remembered by origin and kept from changes; the ones a user makes have origin 0.
#include "core/serial/Domaine.h"
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_FrequencePlace.h"

namespace kol {

class TParametresAnnee;

KOL_RS_DECLARER(TableBri_Alternance_RS_CodeH);
KOL_RS_DECLARER(TableBri_Alternance_RS_CodeQ);
KOL_RS_DECLARER(TableBri_Alternance_RS_CodeQ1);
KOL_RS_DECLARER(TableBri_Alternance_RS_CodeQ2);

// 1 to 13: one predefined alternation each; several may come from an exploded weekly one (14).
KOL_ENUMERATION(
    TypeOrigineCreationAlternance, uint8_t,
    (OCA_Utilisateur)(OCA_Vide)(OCA_Pre_H)(OCA_Pre_Q)(OCA_Pre_Q1)(OCA_Pre_Q2)(OCA_PreSiTrim_T1)(OCA_PreSiTrim_T2)(OCA_PreSiTrim_T3)(OCA_PreSiTrim_T12)(OCA_PreSiTrim_T13)(OCA_PreSiTrim_T23)(OCA_PreSiSem_S1)(OCA_PreSiSem_S2)(OCA_Expl_Hebdo))

struct TypeAlternance {
  uint32_t Ident = 0;
  TypeOrigineCreationAlternance OrigineCreation = TypeOrigineCreationAlternance::OCA_Utilisateur;
  QString Code; // unique
  uint32_t Numerateur = 0;
  TypeChoixFrequencePlace ChoixFrequence;
  TypeDomaine DomaineAlternance;
};
KOL_DECRIRE_ENREGISTREMENT(TypeAlternance,
                           (Ident)(OrigineCreation)(Code)(Numerateur)(ChoixFrequence)(DomaineAlternance))
KOL_TABLE_BRI_EXTERNE(TypeAlternance)

class TXiAlternance_Base : public TXiBri<TypeAlternance> {
  KOL_CLASSE(TXiAlternance_Base, TXiClientServeur_)
  TXiAlternance_Base();
  // How TriOrigine holds an article of that origin: at once for the predefined origins, pending for the exploded
  // weekly ones, not at all for the user's.
  virtual TypeModeIndexation ModeIndexOrigine(TypeOrigineCreationAlternance AOrigine) const = 0;
  TIndexComparaison<TypeAlternance>* TriCode;
  TIndexComparaison<TypeAlternance>* TriNumerateur;
  TIndexComparaison<TypeAlternance>* TriDomaine;
};

class TXiAlternance : public TXiAlternance_Base {
  KOL_CLASSE(TXiAlternance, TXiAlternance_Base)
  static constexpr int32_t cNombreOrigines = NombreValeurs<TypeOrigineCreationAlternance>;

  TypeModeIndexation ModeIndexOrigine(TypeOrigineCreationAlternance AOrigine) const override;
  void InitialiserEnregistrementType(TypeAlternance& AEnregistrement) override;
  // Only the remembered predefined alternations are kept from changes, whatever the origins of the others.
  bool ArticleModifiable(uint32_t ANumero) override { return !EstArticleRetenu(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstArticleRetenu(ANumero); }

  // Lookups answer 0 when nothing matches.
  uint32_t AlternanceDeCode(const QString& ACode);
  bool TrouverAlternanceDeCode(const QString& ACode, uint32_t& ANumero);
  // The first of that origin in TriOrigine.
  uint32_t AlternanceDOrigine(TypeOrigineCreationAlternance AOrigine) const { return ArticleDOrigine(AOrigine); }
  bool TrouverAlternanceDOrigine(TypeOrigineCreationAlternance AOrigine, uint32_t& ANumero) const;
  // The remembered predefined alternation of each origin.
  void DefinirNumeroParOrigine(TypeOrigineCreationAlternance AOrigine, uint32_t ANumero)
  {
    RetenirArticle(Emplacement(AOrigine), ANumero);
  }
  uint32_t NumeroParOrigine(TypeOrigineCreationAlternance AOrigine) const
  {
    return ArticleRetenu(Emplacement(AOrigine));
  }
  // Live and remembered for an origin.
  bool EstPredefinie(uint32_t ANumero) const { return NumeroValide(ANumero) && EstArticleRetenu(ANumero); }

private:
  // Slot 0 is the pattern's reserved article, which this table has none of.
  static size_t Emplacement(TypeOrigineCreationAlternance AOrigine) { return size_t(AOrigine) + 1; }
};

// Finds, or on a new base makes, the empty alternation and the four of every week and of the fortnights, and
// remembers each by its origin.
class TGestionnaireArticlesInitiauxAlternance : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxAlternance, TGestionnaireArticlesInitiaux)
  TGestionnaireArticlesInitiauxAlternance(TXiAlternance* ATable, TParametresAnnee* AAnnee)
      : FTable(ATable), FAnnee(AAnnee)
  {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiAlternance* FTable;
  TParametresAnnee* FAnnee;
};

} // namespace kol

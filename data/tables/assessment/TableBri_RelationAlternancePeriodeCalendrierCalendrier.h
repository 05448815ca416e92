#pragma once
// Which calendar periods each week alternation stands for, per calendar (0: for every calendar). The link of the
// empty alternation to the whole year is built in and cannot be deleted.
#include "core/serial/Domaine.h"
#include "core/values/EnsembleCardinal.h"
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiAlternance;
class TXiCalendrier;
class TXiPeriodeCalendrier;

KOL_ENUMERATION(TypeOrigineCreationRAPCC, uint8_t,
                (OCRAPCC_Utilisateur)(OCRAPCC_Vide)(OCRAPCC_Pre_AltVidePeAnnuelle)(OCRAPCC_Pre_AltVidePeriode)(
                    OCRAPCC_Expl_AltAnnuellesPeAnnuelle)(OCRAPCC_Expl_Trimestrielles)(OCRAPCC_Expl_Semestrielles)(
                    OCRAPCC_Expl_Hebdo))

struct TypeRelationAlternancePeriodeCalendrierCalendrier {
  uint32_t Ident = 0;
  TypeOrigineCreationRAPCC OrigineCreation = TypeOrigineCreationRAPCC::OCRAPCC_Utilisateur;
  uint32_t NumeroAlternance = 0;
  uint32_t NumeroPeriodeCalendrier = 0;
  uint32_t NumeroCalendrier = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationAlternancePeriodeCalendrierCalendrier,
                           (Ident)(OrigineCreation)(NumeroAlternance)(NumeroPeriodeCalendrier)(NumeroCalendrier))
KOL_TABLE_BRI_EXTERNE(TypeRelationAlternancePeriodeCalendrierCalendrier)

class TXiRelationAlternancePeriodeCalendrierCalendrier_Base
    : public TXiBri<TypeRelationAlternancePeriodeCalendrierCalendrier> {
  KOL_CLASSE(TXiRelationAlternancePeriodeCalendrierCalendrier_Base, TXiClientServeur_)
  TXiRelationAlternancePeriodeCalendrierCalendrier_Base(TXiAlternance* AAlternances,
                                                        TXiPeriodeCalendrier* APeriodes, TXiCalendrier* ACalendriers);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeRelationAlternancePeriodeCalendrierCalendrier>* TriAlternanceCalendrierPeriode;
  TIndexComparaison<TypeRelationAlternancePeriodeCalendrierCalendrier>* TriCalendrierPeriode;
  TIndexComparaison<TypeRelationAlternancePeriodeCalendrierCalendrier>* TriPeriodeCalendrier;

protected:
  TXiAlternance* FAlternances;
  TXiPeriodeCalendrier* FPeriodes;
  TXiCalendrier* FCalendriers;
};

// When PeriodesDuCalendrier leaves the whole-year period out of its answer.
enum class TypeRetraitAnneeComplete : uint8_t { SiAutresPeriodes, Toujours, Jamais };

class TXiRelationAlternancePeriodeCalendrierCalendrier : public TXiRelationAlternancePeriodeCalendrierCalendrier_Base {
  KOL_CLASSE(TXiRelationAlternancePeriodeCalendrierCalendrier, TXiRelationAlternancePeriodeCalendrierCalendrier_Base)
  // No single alternation stands for the period.
  static constexpr uint32_t cAucuneAlternanceUnique = 2147483647;

  using TXiRelationAlternancePeriodeCalendrierCalendrier_Base::TXiRelationAlternancePeriodeCalendrierCalendrier_Base;
  void InitialiserEnregistrementType(TypeRelationAlternancePeriodeCalendrierCalendrier& AEnregistrement) override;
  // Every link may be changed; the initial one may not be deleted.
  bool ArticleModifiable(uint32_t) override { return true; }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstArticleRetenu(ANumero); }

  void SetNumeroRelationInitiale(uint32_t ANumero) { RetenirArticle(1, ANumero); }
  uint32_t NumeroRelationInitiale() const { return ArticleRetenu(1); }

  // Look-ups answer 0 when nothing matches; lists are link numbers in index order.
  uint32_t ChercherRelation(uint32_t AAlternance, uint32_t ACalendrier, uint32_t APeriode) const;
  uint32_t NumeroRelation(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) const
  {
    return ChercherRelation(AAlternance, ACalendrier, APeriode);
  }
  uint32_t NumeroParOrigine(TypeOrigineCreationRAPCC AOrigine) const { return ArticleDOrigine(AOrigine); }
  std::vector<uint32_t> RelationsDeLAlternance(uint32_t AAlternance) const;
  std::vector<uint32_t> RelationsDeLAlternanceEtCalendrier(uint32_t AAlternance, uint32_t ACalendrier) const;
  int32_t NombreRelationsDeLAlternanceEtCalendrier(uint32_t AAlternance, uint32_t ACalendrier) const;
  std::vector<uint32_t> RelationsDuCalendrier(uint32_t ACalendrier) const;
  std::vector<uint32_t> RelationsDeLaPeriode(uint32_t APeriode) const;
  std::vector<uint32_t> RelationsDuCalendrierEtPeriode(uint32_t APeriode, uint32_t ACalendrier) const;
  bool ExisteRelation(uint32_t APeriode, uint32_t ACalendrier) const;

  // The calendars the period's links name (0 for a link without calendar).
  TypeEnsembleCardinal CalendriersDeLaPeriode(uint32_t APeriode) const;
  TypeEnsembleCardinal PeriodesDuCalendrier(uint32_t ACalendrier, TypeRetraitAnneeComplete AMode) const;
  int32_t NombrePeriodesDuCalendrier(uint32_t ACalendrier, TypeRetraitAnneeComplete AMode) const
  {
    return PeriodesDuCalendrier(ACalendrier, AMode).Count();
  }
  // The calendar's periods that no other calendar shares.
  TypeEnsembleCardinal PeriodesPropresAuCalendrier(uint32_t ACalendrier) const;
  // The weeks of all the periods the alternation stands for, in every calendar.
  TypeDomaine DomaineDeLAlternance(uint32_t AAlternance) const;
  // The alternations of the period's links in that calendar that have no other link there, in link order.
  std::vector<uint32_t> AlternancesPropresALaPeriode(uint32_t APeriode, uint32_t ACalendrier) const;
  // The one alternation standing for the period in the calendar; the every-week one when the period's alternations
  // are those of the whole year; else cAucuneAlternanceUnique.
  uint32_t AlternanceDeLaPeriode(uint32_t APeriode, uint32_t ACalendrier) const;
};

// Finds, or on a new base makes, the link of the empty alternation to the whole year, and remembers it.
class TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier(
      TXiRelationAlternancePeriodeCalendrierCalendrier* ATable)
      : FTable(ATable)
  {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiRelationAlternancePeriodeCalendrierCalendrier* FTable;
};

} // namespace kol

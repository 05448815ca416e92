#pragma once
// What an evaluation assesses: each link joins one evaluation, of this year or a past one, to one sub-item or one
// competence.
#include "core/values/EnsembleCardinal.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreEvaluation.h"
#include <span>
#include <vector>

namespace kol {

class TXiCompetence;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiSousItem;

struct TypeRelationEvaluationSousItem {
  uint32_t Ident = 0;
  TypeGenreEvaluation GenreEvaluation = TypeGenreEvaluation::tGE_Evaluation;
  uint32_t NumeroEvaluation = 0; // in the table of its kind
  uint32_t NumeroSousItem = 0;   // 0 when the link names a competence
  uint32_t NumeroCompetence = 0; // 0 when the link names a sub-item
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationEvaluationSousItem,
                           (Ident)(GenreEvaluation)(NumeroEvaluation)(NumeroSousItem)(NumeroCompetence))
KOL_TABLE_BRI_EXTERNE(TypeRelationEvaluationSousItem)

class TXiRelationEvaluationSousItem_Base : public TXiBri<TypeRelationEvaluationSousItem> {
  KOL_CLASSE(TXiRelationEvaluationSousItem_Base, TXiClientServeur_)
  TXiRelationEvaluationSousItem_Base(TXiCompetence* ACompetences, TXiSousItem* ASousItems,
                                     TXiEvaluationHistorique* AEvaluationsHistoriques, TXiEvaluation* AEvaluations);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeRelationEvaluationSousItem>* TriEvaluationSousItem;
  TIndexComparaison<TypeRelationEvaluationSousItem>* TriSousItemEvaluation;
  TIndexComparaison<TypeRelationEvaluationSousItem>* TriEvaluationCompetence;
  TIndexComparaison<TypeRelationEvaluationSousItem>* TriCompetenceEvaluation;
  TIndexComparaison<TypeRelationEvaluationSousItem>* TriEvaluationSousItemCompetence;

protected:
  TXiCompetence* FCompetences;
  TXiSousItem* FSousItems;
  TXiEvaluationHistorique* FEvaluationsHistoriques;
  TXiEvaluation* FEvaluations;
};

class TXiRelationEvaluationSousItem : public TXiRelationEvaluationSousItem_Base {
  KOL_CLASSE(TXiRelationEvaluationSousItem, TXiRelationEvaluationSousItem_Base)
  using TXiRelationEvaluationSousItem_Base::TXiRelationEvaluationSousItem_Base;
  using TListe = std::vector<uint32_t>;

  // 0 when none.
  uint32_t ChercherRelation(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t ASousItem,
                            uint32_t ACompetence) const;
  uint32_t ChercherParSousItem(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t ASousItem) const;
  uint32_t ChercherParCompetence(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t ACompetence) const;
  // In index order.
  TListe RelationsDeLEvaluation(uint32_t AEvaluation, TypeGenreEvaluation AGenre) const;
  TListe RelationsDuSousItem(uint32_t ASousItem) const;
  TListe RelationsDeLaCompetence(uint32_t ACompetence) const;
  TypeEnsembleCardinal RelationsDuSousItemDeGenre(TypeGenreEvaluation AGenre, uint32_t ASousItem) const;
  TypeEnsembleCardinal RelationsDeLaCompetenceDeGenre(TypeGenreEvaluation AGenre, uint32_t ACompetence) const;
  TypeEnsembleCardinal RelationsDesSousItemsDeGenre(TypeGenreEvaluation AGenre,
                                                    std::span<const uint32_t> ASousItems) const;
  TypeEnsembleCardinal RelationsDesCompetencesDeGenre(TypeGenreEvaluation AGenre,
                                                      std::span<const uint32_t> ACompetences) const;

  // A missing link: this year's kind, 0, False.
  TypeGenreEvaluation GenreDeLaRelation(uint32_t ARelation) const;
  uint32_t EvaluationDeLaRelation(uint32_t ARelation) const;
  bool EstRelationHistorique(uint32_t ARelation) const;
  // True when the evaluation is not 0.
  bool GenreEtEvaluationDeLaRelation(uint32_t ARelation, TypeGenreEvaluation& AGenre, uint32_t& AEvaluation) const;
  // Through the sub-item when the link names one, else through its competence.
  uint32_t PilierDeLaRelation(uint32_t ARelation) const;
  uint32_t PalierDeLaRelation(uint32_t ARelation) const;
  // Without repeats nor 0, in the order first met.
  TListe PiliersDeLEvaluation(TypeGenreEvaluation AGenre, uint32_t AEvaluation) const;
  // The step of its first link; 0 when it has none.
  uint32_t PalierDeLEvaluation(TypeGenreEvaluation AGenre, uint32_t AEvaluation) const;
  bool EvaluationPorteSurPalier(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t APalier) const;
  // Its links to the competences of that pillar and step, then to their sub-items.
  TListe RelationsDeLEvaluationPourPilierEtPalier(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t APilier,
                                                  uint32_t APalier) const;
  bool EvaluationPorteSurPilierEtPalier(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t APilier,
                                        uint32_t APalier) const
  {
    return !RelationsDeLEvaluationPourPilierEtPalier(AGenre, AEvaluation, APilier, APalier).empty();
  }
  // The links of the evaluations of the class's services: sub-item after sub-item of the pillar and step, then
  // competence after competence, each through every evaluation.
  TListe RelationsDeLaClassePourPilierEtPalier(uint32_t AClasse, uint32_t APilier, uint32_t APalier) const;
  // Without repeats nor 0, in the order first met.
  TListe EvaluationsDesRelations(TypeGenreEvaluation AGenre, std::span<const uint32_t> ARelations) const;
  // The service of this year's evaluation; 0 for a past year's link, which has none.
  uint32_t ServiceDeLaRelation(uint32_t ARelation) const;
};

} // namespace kol

#pragma once
// Each pupil's result on what an evaluation assesses: the acquisition level reached, its date and an observation.
#include "core/object/DateTime.h"
#include "core/values/EnsembleCardinal.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreEvaluation.h"
#include <vector>

namespace kol {

class TXiEleve;
class TXiNiveauDAcquisition;
class TXiRelationEvaluationSousItem;

struct TypeRelationEvaluationEleve {
  uint32_t Ident = 0;
  uint32_t NumeroRelationEvaluationSousItem = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroNiveauDAcquisition = 0; // 0 for none
  TDateTime DateEvaluation;
  QString Observation;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeRelationEvaluationEleve,
    (Ident)(NumeroRelationEvaluationSousItem)(NumeroEleve)(NumeroNiveauDAcquisition)(DateEvaluation)(Observation))
KOL_TABLE_BRI_EXTERNE(TypeRelationEvaluationEleve)

class TXiRelationEvaluationEleve_Base : public TXiBri<TypeRelationEvaluationEleve> {
  KOL_CLASSE(TXiRelationEvaluationEleve_Base, TXiClientServeur_)
  TXiRelationEvaluationEleve_Base(TXiEleve* AEleves, TXiRelationEvaluationSousItem* ARelations,
                                  TXiNiveauDAcquisition* ANiveaux);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeRelationEvaluationEleve>* TriRelationEleve;
  TIndexComparaison<TypeRelationEvaluationEleve>* TriEleveRelation;
  TIndexComparaison<TypeRelationEvaluationEleve>* TriNiveauDAcquisition;

protected:
  TXiEleve* FEleves;
  TXiRelationEvaluationSousItem* FRelations;
  TXiNiveauDAcquisition* FNiveaux;
};

class TXiRelationEvaluationEleve : public TXiRelationEvaluationEleve_Base {
  KOL_CLASSE(TXiRelationEvaluationEleve, TXiRelationEvaluationEleve_Base)
  using TXiRelationEvaluationEleve_Base::TXiRelationEvaluationEleve_Base;
  using TListe = std::vector<uint32_t>;

  // 0 when none.
  uint32_t ChercherResultat(uint32_t ARelation, uint32_t AEleve) const;
  // In index order.
  TListe ResultatsDeLaRelation(uint32_t ARelation) const;
  TListe ResultatsDeLEleve(uint32_t AEleve) const;
  TListe ResultatsDuNiveau(uint32_t ANiveau) const;
  // Link after link of the evaluation.
  TListe ResultatsDeLEvaluation(TypeGenreEvaluation AGenre, uint32_t AEvaluation) const;
  TListe ElevesDeLaRelation(uint32_t ARelation) const;
  TypeEnsembleCardinal ElevesDeLaRelationTries(uint32_t ARelation) const;
  // 0 for a missing result.
  uint32_t NiveauDuResultat(uint32_t AResultat) const;
  TDateTime DateDuResultat(uint32_t AResultat) const;
  // The past years' links of the sub-item (or competence) on which the pupil has a result, and their evaluations.
  TypeEnsembleCardinal RelationsHistoriquesDuSousItemPourLEleve(uint32_t AEleve, uint32_t ASousItem) const;
  TypeEnsembleCardinal EvaluationsHistoriquesDuSousItemPourLEleve(uint32_t AEleve, uint32_t ASousItem) const;
  TypeEnsembleCardinal RelationsHistoriquesDeLaCompetencePourLEleve(uint32_t AEleve, uint32_t ACompetence) const;
  TypeEnsembleCardinal EvaluationsHistoriquesDeLaCompetencePourLEleve(uint32_t AEleve, uint32_t ACompetence) const;

private:
  TypeEnsembleCardinal RelationsAvecResultat(uint32_t AEleve, const TypeEnsembleCardinal& ARelations) const;
  TypeEnsembleCardinal EvaluationsDesRelations(const TypeEnsembleCardinal& ARelations) const;
};

} // namespace kol

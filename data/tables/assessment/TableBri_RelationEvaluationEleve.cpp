#include "data/tables/assessment/TableBri_RelationEvaluationEleve.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/assessment/TableBri_NiveauDAcquisition.h"
#include "data/tables/assessment/TableBri_RelationEvaluationSousItem.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationEvaluationEleve)

using TResultatEvaluationEleve = TypeRelationEvaluationEleve;

TXiRelationEvaluationEleve_Base::TXiRelationEvaluationEleve_Base(TXiEleve* AEleves,
                                                                 TXiRelationEvaluationSousItem* ARelations,
                                                                 TXiNiveauDAcquisition* ANiveaux)
    : FEleves(AEleves), FRelations(ARelations), FNiveaux(ANiveaux)
{
  TriRelationEleve = DeclarerIndex(true, {"NumeroRelationEvaluationSousItem", "NumeroEleve"});
  TriEleveRelation = DeclarerIndex(false, {"NumeroEleve", "NumeroRelationEvaluationSousItem"});
  TriNiveauDAcquisition = DeclarerIndex(false, {"NumeroNiveauDAcquisition"});
}

void TXiRelationEvaluationEleve_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroNiveauDAcquisition", FNiveaux, true);
  DeclarerReference("NumeroRelationEvaluationSousItem", FRelations, false);
}

uint32_t TXiRelationEvaluationEleve::ChercherResultat(uint32_t ARelation, uint32_t AEleve) const
{
  TResultatEvaluationEleve clef;
  clef.NumeroRelationEvaluationSousItem = ARelation;
  clef.NumeroEleve = AEleve;
  return TriRelationEleve->Chercher(clef, 2);
}

std::vector<uint32_t> TXiRelationEvaluationEleve::ResultatsDeLaRelation(uint32_t ARelation) const
{
  return ListeNumerosChamp(TriRelationEleve, &TResultatEvaluationEleve::NumeroRelationEvaluationSousItem, ARelation);
}

std::vector<uint32_t> TXiRelationEvaluationEleve::ResultatsDeLEleve(uint32_t AEleve) const
{
  return ListeNumerosChamp(TriEleveRelation, &TResultatEvaluationEleve::NumeroEleve, AEleve);
}

std::vector<uint32_t> TXiRelationEvaluationEleve::ResultatsDuNiveau(uint32_t ANiveau) const
{
  return ListeNumerosChamp(TriNiveauDAcquisition, &TResultatEvaluationEleve::NumeroNiveauDAcquisition, ANiveau);
}

std::vector<uint32_t> TXiRelationEvaluationEleve::ResultatsDeLEvaluation(TypeGenreEvaluation AGenre,
                                                                         uint32_t AEvaluation) const
{
  TListe resultats;
  for (uint32_t r : FRelations->RelationsDeLEvaluation(AEvaluation, AGenre)) {
    const TListe deLaRelation = ResultatsDeLaRelation(r);
    resultats.insert(resultats.end(), deLaRelation.begin(), deLaRelation.end());
  }
  return resultats;
}

std::vector<uint32_t> TXiRelationEvaluationEleve::ElevesDeLaRelation(uint32_t ARelation) const
{
  TListe eleves;
  for (uint32_t n : ResultatsDeLaRelation(ARelation)) eleves.push_back(EnregistrementType(n)->NumeroEleve);
  return eleves;
}

TypeEnsembleCardinal TXiRelationEvaluationEleve::ElevesDeLaRelationTries(uint32_t ARelation) const
{
  TypeEnsembleCardinal eleves;
  for (uint32_t e : ElevesDeLaRelation(ARelation)) eleves.Ajouter(e);
  return eleves;
}

uint32_t TXiRelationEvaluationEleve::NiveauDuResultat(uint32_t AResultat) const
{
  const TResultatEvaluationEleve* r = EnregistrementType(AResultat);
  return r ? r->NumeroNiveauDAcquisition : 0;
}

TDateTime TXiRelationEvaluationEleve::DateDuResultat(uint32_t AResultat) const
{
  const TResultatEvaluationEleve* r = EnregistrementType(AResultat);
  return r ? r->DateEvaluation : TDateTime();
}

TypeEnsembleCardinal TXiRelationEvaluationEleve::RelationsAvecResultat(uint32_t AEleve,
                                                                       const TypeEnsembleCardinal& ARelations) const
{
  TypeEnsembleCardinal relations;
  for (uint32_t r : ARelations)
    if (ChercherResultat(r, AEleve) != 0) relations.Ajouter(r);
  return relations;
}

TypeEnsembleCardinal TXiRelationEvaluationEleve::EvaluationsDesRelations(const TypeEnsembleCardinal& ARelations) const
{
  TypeEnsembleCardinal evaluations;
  for (uint32_t r : ARelations) evaluations.Ajouter(FRelations->EvaluationDeLaRelation(r));
  return evaluations;
}

TypeEnsembleCardinal TXiRelationEvaluationEleve::RelationsHistoriquesDuSousItemPourLEleve(uint32_t AEleve,
                                                                                          uint32_t ASousItem) const
{
  return RelationsAvecResultat(
      AEleve, FRelations->RelationsDuSousItemDeGenre(TypeGenreEvaluation::tGE_EvaluationHistorique, ASousItem));
}

TypeEnsembleCardinal TXiRelationEvaluationEleve::EvaluationsHistoriquesDuSousItemPourLEleve(uint32_t AEleve,
                                                                                            uint32_t ASousItem) const
{
  return EvaluationsDesRelations(RelationsHistoriquesDuSousItemPourLEleve(AEleve, ASousItem));
}

TypeEnsembleCardinal
TXiRelationEvaluationEleve::RelationsHistoriquesDeLaCompetencePourLEleve(uint32_t AEleve, uint32_t ACompetence) const
{
  return RelationsAvecResultat(
      AEleve, FRelations->RelationsDeLaCompetenceDeGenre(TypeGenreEvaluation::tGE_EvaluationHistorique, ACompetence));
}

TypeEnsembleCardinal
TXiRelationEvaluationEleve::EvaluationsHistoriquesDeLaCompetencePourLEleve(uint32_t AEleve, uint32_t ACompetence) const
{
  return EvaluationsDesRelations(RelationsHistoriquesDeLaCompetencePourLEleve(AEleve, ACompetence));
}

} // namespace kol

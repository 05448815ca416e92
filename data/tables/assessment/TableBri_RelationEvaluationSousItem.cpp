#include "data/tables/assessment/TableBri_RelationEvaluationSousItem.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/assessment/TableBri_Competence.h"
#include "data/tables/assessment/TableBri_Evaluation.h"
#include "data/tables/assessment/TableBri_EvaluationHistorique.h"
#include "data/tables/assessment/TableBri_SousItem.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationEvaluationSousItem)

using TLienEvaluationSousItem = TypeRelationEvaluationSousItem;
using enum TypeGenreEvaluation;

namespace {

TLienEvaluationSousItem ClefLienEvaluation(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t ASousItem = 0,
                                           uint32_t ACompetence = 0)
{
  TLienEvaluationSousItem clef;
  clef.GenreEvaluation = AGenre;
  clef.NumeroEvaluation = AEvaluation;
  clef.NumeroSousItem = ASousItem;
  clef.NumeroCompetence = ACompetence;
  return clef;
}

void AjouterNonNulUneFois(std::vector<uint32_t>& AListe, uint32_t AValeur)
{
  if (AValeur != 0 && std::find(AListe.begin(), AListe.end(), AValeur) == AListe.end()) AListe.push_back(AValeur);
}

} // namespace

TXiRelationEvaluationSousItem_Base::TXiRelationEvaluationSousItem_Base(TXiCompetence* ACompetences,
                                                                       TXiSousItem* ASousItems,
                                                                       TXiEvaluationHistorique* AEvaluationsHistoriques,
                                                                       TXiEvaluation* AEvaluations)
    : FCompetences(ACompetences), FSousItems(ASousItems), FEvaluationsHistoriques(AEvaluationsHistoriques),
      FEvaluations(AEvaluations)
{
  TriEvaluationSousItem = DeclarerIndex(false, {"GenreEvaluation", "NumeroEvaluation", "NumeroSousItem"});
  TriSousItemEvaluation = DeclarerIndex(false, {"NumeroSousItem", "GenreEvaluation", "NumeroEvaluation"});
  TriEvaluationCompetence = DeclarerIndex(false, {"GenreEvaluation", "NumeroEvaluation", "NumeroCompetence"});
  TriCompetenceEvaluation = DeclarerIndex(false, {"NumeroCompetence", "GenreEvaluation", "NumeroEvaluation"});
  TriEvaluationSousItemCompetence =
      DeclarerIndex(true, {"GenreEvaluation", "NumeroEvaluation", "NumeroSousItem", "NumeroCompetence"});
}

void TXiRelationEvaluationSousItem_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCompetence", FCompetences, true);
  DeclarerReference("NumeroSousItem", FSousItems, true);
  DeclarerReferenceParGenre<TypeGenreEvaluation>(false, false, "GenreEvaluation", "NumeroEvaluation");
}

uint32_t TXiRelationEvaluationSousItem::ChercherRelation(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                                                         uint32_t ASousItem, uint32_t ACompetence) const
{
  return TriEvaluationSousItemCompetence->Chercher(ClefLienEvaluation(AGenre, AEvaluation, ASousItem, ACompetence), 4);
}

uint32_t TXiRelationEvaluationSousItem::ChercherParSousItem(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                                                            uint32_t ASousItem) const
{
  return TriEvaluationSousItem->Chercher(ClefLienEvaluation(AGenre, AEvaluation, ASousItem), 3);
}

uint32_t TXiRelationEvaluationSousItem::ChercherParCompetence(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                                                              uint32_t ACompetence) const
{
  return TriEvaluationCompetence->Chercher(ClefLienEvaluation(AGenre, AEvaluation, 0, ACompetence), 3);
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::RelationsDeLEvaluation(uint32_t AEvaluation,
                                                                            TypeGenreEvaluation AGenre) const
{
  return TriEvaluationSousItem->ListeNumerosCle(ClefLienEvaluation(AGenre, AEvaluation), 2);
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::RelationsDuSousItem(uint32_t ASousItem) const
{
  return ListeNumerosChamp(TriSousItemEvaluation, &TLienEvaluationSousItem::NumeroSousItem, ASousItem);
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::RelationsDeLaCompetence(uint32_t ACompetence) const
{
  return ListeNumerosChamp(TriCompetenceEvaluation, &TLienEvaluationSousItem::NumeroCompetence, ACompetence);
}

TypeEnsembleCardinal TXiRelationEvaluationSousItem::RelationsDuSousItemDeGenre(TypeGenreEvaluation AGenre,
                                                                               uint32_t ASousItem) const
{
  TypeEnsembleCardinal relations;
  for (uint32_t n : TriSousItemEvaluation->ListeNumerosCle(ClefLienEvaluation(AGenre, 0, ASousItem), 2))
    relations.Ajouter(n);
  return relations;
}

TypeEnsembleCardinal TXiRelationEvaluationSousItem::RelationsDeLaCompetenceDeGenre(TypeGenreEvaluation AGenre,
                                                                                   uint32_t ACompetence) const
{
  TypeEnsembleCardinal relations;
  for (uint32_t n : TriCompetenceEvaluation->ListeNumerosCle(ClefLienEvaluation(AGenre, 0, 0, ACompetence), 2))
    relations.Ajouter(n);
  return relations;
}

TypeEnsembleCardinal
TXiRelationEvaluationSousItem::RelationsDesSousItemsDeGenre(TypeGenreEvaluation AGenre,
                                                            std::span<const uint32_t> ASousItems) const
{
  TypeEnsembleCardinal relations;
  for (uint32_t s : ASousItems) relations.Union(RelationsDuSousItemDeGenre(AGenre, s));
  return relations;
}

TypeEnsembleCardinal
TXiRelationEvaluationSousItem::RelationsDesCompetencesDeGenre(TypeGenreEvaluation AGenre,
                                                              std::span<const uint32_t> ACompetences) const
{
  TypeEnsembleCardinal relations;
  for (uint32_t c : ACompetences) relations.Union(RelationsDeLaCompetenceDeGenre(AGenre, c));
  return relations;
}

TypeGenreEvaluation TXiRelationEvaluationSousItem::GenreDeLaRelation(uint32_t ARelation) const
{
  const TLienEvaluationSousItem* r = EnregistrementType(ARelation);
  return r ? r->GenreEvaluation : tGE_Evaluation;
}

uint32_t TXiRelationEvaluationSousItem::EvaluationDeLaRelation(uint32_t ARelation) const
{
  const TLienEvaluationSousItem* r = EnregistrementType(ARelation);
  return r ? r->NumeroEvaluation : 0;
}

bool TXiRelationEvaluationSousItem::EstRelationHistorique(uint32_t ARelation) const
{
  const TLienEvaluationSousItem* r = EnregistrementType(ARelation);
  return r && r->GenreEvaluation == tGE_EvaluationHistorique;
}

bool TXiRelationEvaluationSousItem::GenreEtEvaluationDeLaRelation(uint32_t ARelation, TypeGenreEvaluation& AGenre,
                                                                  uint32_t& AEvaluation) const
{
  AGenre = GenreDeLaRelation(ARelation);
  AEvaluation = EvaluationDeLaRelation(ARelation);
  return AEvaluation != 0;
}

uint32_t TXiRelationEvaluationSousItem::PilierDeLaRelation(uint32_t ARelation) const
{
  const TLienEvaluationSousItem* r = EnregistrementType(ARelation);
  if (!r) return 0;
  return r->NumeroSousItem != 0 ? FSousItems->PilierDuSousItem(r->NumeroSousItem)
                                : FCompetences->PilierDeLaCompetence(r->NumeroCompetence);
}

uint32_t TXiRelationEvaluationSousItem::PalierDeLaRelation(uint32_t ARelation) const
{
  const TLienEvaluationSousItem* r = EnregistrementType(ARelation);
  if (!r) return 0;
  uint32_t competence = r->NumeroCompetence;
  if (r->NumeroSousItem != 0) {
    const TypeSousItem* s = FSousItems->EnregistrementType(r->NumeroSousItem);
    competence = s ? s->NumeroCompetence : 0;
  }
  return FCompetences->PalierDeLaCompetence(competence);
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::PiliersDeLEvaluation(TypeGenreEvaluation AGenre,
                                                                          uint32_t AEvaluation) const
{
  TListe piliers;
  for (uint32_t n : RelationsDeLEvaluation(AEvaluation, AGenre)) AjouterNonNulUneFois(piliers, PilierDeLaRelation(n));
  return piliers;
}

uint32_t TXiRelationEvaluationSousItem::PalierDeLEvaluation(TypeGenreEvaluation AGenre, uint32_t AEvaluation) const
{
  const TListe relations = RelationsDeLEvaluation(AEvaluation, AGenre);
  return relations.empty() ? 0 : PalierDeLaRelation(relations.front());
}

bool TXiRelationEvaluationSousItem::EvaluationPorteSurPalier(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                                                             uint32_t APalier) const
{
  const TListe relations = RelationsDeLEvaluation(AEvaluation, AGenre);
  return std::any_of(relations.begin(), relations.end(), [&](uint32_t n) { return PalierDeLaRelation(n) == APalier; });
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::RelationsDeLEvaluationPourPilierEtPalier(
    TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t APilier, uint32_t APalier) const
{
  TListe relations;
  for (uint32_t c : FCompetences->CompetencesDuPilierEtPalier(APilier, APalier))
    if (const uint32_t r = ChercherParCompetence(AGenre, AEvaluation, c)) relations.push_back(r);
  for (uint32_t s : FSousItems->SousItemsDuPilierEtPalier(APilier, APalier))
    if (const uint32_t r = ChercherParSousItem(AGenre, AEvaluation, s)) relations.push_back(r);
  return relations;
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::RelationsDeLaClassePourPilierEtPalier(uint32_t AClasse,
                                                                                           uint32_t APilier,
                                                                                           uint32_t APalier) const
{
  TListe relations;
  const TListe evaluations = FEvaluations->EvaluationsDesServicesDeLaClasse(AClasse);
  if (evaluations.empty()) return relations;
  for (uint32_t s : FSousItems->SousItemsDuPilierEtPalier(APilier, APalier))
    for (uint32_t e : evaluations)
      if (const uint32_t r = ChercherRelation(tGE_Evaluation, e, s, 0)) relations.push_back(r);
  for (uint32_t c : FCompetences->CompetencesDuPilierEtPalier(APilier, APalier))
    for (uint32_t e : evaluations)
      if (const uint32_t r = ChercherRelation(tGE_Evaluation, e, 0, c)) relations.push_back(r);
  return relations;
}

std::vector<uint32_t> TXiRelationEvaluationSousItem::EvaluationsDesRelations(TypeGenreEvaluation AGenre,
                                                                             std::span<const uint32_t> ARelations) const
{
  TListe evaluations;
  for (uint32_t n : ARelations) {
    const TLienEvaluationSousItem* r = EnregistrementType(n);
    if (r && r->GenreEvaluation == AGenre) AjouterNonNulUneFois(evaluations, r->NumeroEvaluation);
  }
  return evaluations;
}

uint32_t TXiRelationEvaluationSousItem::ServiceDeLaRelation(uint32_t ARelation) const
{
  const TLienEvaluationSousItem* r = EnregistrementType(ARelation);
  // a past year's evaluation number would name another article in this year's table
  if (!r || r->GenreEvaluation != tGE_Evaluation) return 0;
  return FEvaluations->ServiceDeLEvaluation(r->NumeroEvaluation);
}

} // namespace kol

// The competences of a demo school: each pupil's pillar records, evaluations whose every item has a result for each
// pupil of the service's class, and past-year evaluations whose links give no service.
#include "server/demo/CompetencesDemo.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/assessment/TableBri_Evaluation.h"
#include "data/tables/assessment/TableBri_EvaluationHistorique.h"
#include "data/tables/assessment/TableBri_RelationElevePilierDeCompetence.h"
#include "data/tables/assessment/TableBri_RelationEleveSousItem.h"
#include "data/tables/assessment/TableBri_RelationEvaluationEleve.h"
#include "data/tables/assessment/TableBri_RelationEvaluationSousItem.h"
#include "data/tables/assessment/TableBri_Service.h"
#include "server/demo/EcoleDemo.h"
#include <gtest/gtest.h>
#include <map>

namespace kol::demo {

namespace {

TEST(CompetencesDemo, DossiersEtResultatsDesEleves)
{
  using enum TypeGenreEvaluation;
  const auto base = CreerEcoleDemo(TypeEcoleDemo::Minimale, 2026);
  const TypeEffectifsDemo& effectifs = EffectifsDemo(TypeEcoleDemo::Minimale);
  EXPECT_EQ(base->XiRelationElevePilierDeCompetence->NombreArticles(), uint32_t(effectifs.Eleves * 7));
  EXPECT_GT(base->XiRelationEleveSousItem->NombreArticles(), 0u);

  const TXiEvaluation& evaluations = *base->XiEvaluation;
  const TXiRelationEvaluationSousItem& liens = *base->XiRelationEvaluationSousItem;
  const TXiRelationEvaluationEleve& resultats = *base->XiRelationEvaluationEleve;
  ASSERT_GT(evaluations.NombreArticles(), 0u);
  std::map<uint32_t, size_t> elevesParClasse;
  for (uint32_t e : evaluations.ListeNumeros()) {
    const std::vector<uint32_t> items = liens.RelationsDeLEvaluation(e, tGE_Evaluation);
    ASSERT_EQ(items.size(), 3u) << e;
    const size_t eleves = resultats.ResultatsDeLaRelation(items.front()).size();
    EXPECT_EQ(resultats.ResultatsDeLEvaluation(tGE_Evaluation, e).size(), 3 * eleves);
    const uint32_t classe = evaluations.ClasseDeLEvaluation(e);
    EXPECT_EQ(elevesParClasse.emplace(classe, eleves).first->second, eleves) << "the whole class, each time";
    EXPECT_EQ(liens.ServiceDeLaRelation(items.front()), evaluations.ServiceDeLEvaluation(e));
  }
  ASSERT_GT(base->XiEvaluationHistorique->NombreArticles(), 0u);
  for (uint32_t e : base->XiEvaluationHistorique->ListeNumeros())
    for (uint32_t l : liens.RelationsDeLEvaluation(e, tGE_EvaluationHistorique))
      EXPECT_EQ(liens.ServiceDeLaRelation(l), 0u);
}

} // namespace

} // namespace kol::demo

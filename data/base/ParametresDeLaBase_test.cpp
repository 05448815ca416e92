// The settings blocks of absences, exam, exports, staff import, calculator, identity, printing, survey and
// statistics in the school base: made once, found by class name, and reset with the base.
#include "data/base/BaseXiKol.h"
#include "data/parameters/ParametresAbsenceEleve.h"
#include "data/parameters/ParametresBrevet.h"
#include "data/parameters/ParametresCalculateur.h"
#include "data/parameters/ParametresDEP.h"
#include "data/parameters/ParametresExportNotanet.h"
#include "data/parameters/ParametresGEP.h"
#include "data/parameters/ParametresGrille.h"
#include "data/parameters/ParametresIdentite.h"
#include "data/parameters/ParametresImpression.h"
#include "data/parameters/ParametresStatistiques.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

TEST(ParametresDeLaBase, BlocsFaitsEtRemisAZero)
{
  const auto base = TBaseXi::Creer<TBaseXiKol>(0);
  const struct {
    const char* Classe;
    TParametresBase* Bloc;
  } blocs[] = {
      {"TParametresAbsenceEleve", base->ParametresAbsenceEleve},
      {"TParametresBrevet", base->ParametresBrevet},
      {"TParametresDEP", base->ParametresDEP},
      {"TParametresExportNotanet", base->ParametresExportNotanet},
      {"TParametresGEP", base->ParametresGEP},
      {"TParametresCalculateur", base->ParametresCalculateur},
      {"TParametresIdentite", base->ParametresIdentite},
      {"TParametresImpression", base->ParametresImpression},
      {"TParametresStatistiques", base->ParametresStatistiques},
  };
  for (const auto& b : blocs) {
    ASSERT_NE(b.Bloc, nullptr) << b.Classe;
    EXPECT_EQ(base->ParametresParNom(b.Classe), b.Bloc);
    EXPECT_EQ(b.Bloc->Publisher(), base->Publisher()) << b.Classe;
  }

  // The calculator reads the grid it was given: its highest weight follows the grid's sequences of a day.
  base->ParametresGrille->ModifierSequencesParJour(12);
  base->ParametresCalculateur->InitialiserValeursParDefaut();
  EXPECT_EQ(base->ParametresCalculateur->InfosPoids().LimiteMax, 120u);

  base->ParametresAbsenceEleve->ModifierDureeRetardDefaut(9);
  base->ParametresDEP->ModifierJourFermeture(TypeDemiJournee::Matin, TDateTime(45600), true);
  base->Vider();
  EXPECT_EQ(base->ParametresAbsenceEleve->DureeRetardDefaut(), 5u);
  EXPECT_EQ(base->ParametresCalculateur->InfosPoids().LimiteMax, 10 * base->ParametresGrille->SequencesParJour());
  // the survey's closing days are not settings of a new base
  EXPECT_EQ(base->ParametresDEP->JoursFermeture().Dates(TypeDemiJournee::Matin).Nombre(), 1);
}

} // namespace
} // namespace kol

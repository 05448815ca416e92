#include "data/values/Type_GenreAffichageRessourceEleve.h"
#include "core/object/Sources.h"
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace kol {
namespace {

TDateTime Jour(int AAnnee, int AMois, int AJour)
{
  return TDateTime::DepuisQDate(QDate(AAnnee, AMois, AJour));
}

// Each row: today, and the weeks gone by in a year from Monday 2 September 2024 to Friday 4 July 2025 whose count
// starts on 9 September (the start date).
TEST(SemainesEcoulees, SelonLaDateDuJour)
{
  struct Cas {
    const char* nom;
    QDate aujourdhui;
    int32_t derniere; // the weeks 1 to derniere gone by
  };
  const Cas cas[] = {
      {"avant le debut", QDate(2024, 9, 6), 0},
      {"premiere semaine", QDate(2024, 9, 8), 0},
      {"deuxieme semaine", QDate(2024, 9, 9), 1},
      {"fin de la deuxieme semaine", QDate(2024, 9, 15), 1},
      {"en cours d'annee", QDate(2024, 11, 20), 11},
      // after the end: up to the week before the end date's week
      {"apres la fin", QDate(2026, 1, 1), 43},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    DefinirSourceHorloge([d = k.aujourdhui] { return QDateTime(d, QTime(10, 30)); });
    const auto horloge = qScopeGuard([] { DefinirSourceHorloge({}); });
    TypeDomaine d = TypeDomaine::DepuisSemaines(TypeDomaine::MasqueSemaines);
    SemainesEcoulees(d, Jour(2025, 7, 4), Jour(2024, 9, 9), Jour(2024, 9, 2));
    EXPECT_EQ(d.Semaines(), ((uint64_t(1) << (k.derniere + 1)) - 1) & ~uint64_t(1));
  }
  TypeSemainesCloturees s{TypeDomaine::DepuisSemaines(6), true};
  InitialiserSemainesCloturees(s);
  EXPECT_TRUE(s == TypeSemainesCloturees());
}

} // namespace
} // namespace kol

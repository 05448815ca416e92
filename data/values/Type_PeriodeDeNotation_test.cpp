#include "data/values/Type_PeriodeDeNotation.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

// Each row: two standard periods and their order, the division of the year first, then the term, then the semester.
TEST(TypePeriodeDeNotation, OrdreDesPeriodesStandards)
{
  using N = TypeGenreNotation;
  using T = TypeNotationTrimestrielle;
  using S = TypeNotationSemestrielle;
  struct Cas {
    TypePeriodeDeNotation a, b;
    int32_t ordre;
  };
  const Cas cas[] = {
      {{N::Trimestrielle, T::Trimestre3, S::Semestre2}, {N::Semestrielle, T::Trimestre1, S::Semestre1}, -1},
      {{N::Trimestrielle, T::Trimestre2, S::Semestre1}, {N::Trimestrielle, T::Trimestre1, S::Semestre2}, 1},
      {{N::Semestrielle, T::Trimestre1, S::Semestre1}, {N::Semestrielle, T::Trimestre1, S::Semestre2}, -1},
      {{N::Annuelle, T::Trimestre1, S::Semestre1}, {N::Annuelle, T::Trimestre1, S::Semestre1}, 0},
      {{N::Aucun, T::Trimestre1, S::Semestre1}, {N::Multiple, T::Trimestre1, S::Semestre1}, -1},
  };
  const TComparateur_ comparer = TComparerPeriodeDeNotation::GetComparateur();
  for (const Cas& k : cas) {
    EXPECT_EQ(comparer(&k.a, &k.b), k.ordre);
    EXPECT_EQ(comparer(&k.b, &k.a), -k.ordre);
  }
}

} // namespace
} // namespace kol

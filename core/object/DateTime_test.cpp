// Dates to calendar dates and back, and the values that have no calendar date (open ends, NaN).
#include "core/object/DateFinOuverte.h"
#include "core/object/DateTime.h"
#include <gtest/gtest.h>
#include <limits>

namespace kol {

namespace {

TEST(TDateTime, JoursEtHeures)
{
  const QDateTime dt(QDate(2025, 9, 1), QTime(14, 30));
  EXPECT_EQ(TDateTime::DepuisQDate(QDate(1899, 12, 30)).Valeur, 0);
  EXPECT_EQ(TDateTime::DepuisQDateTime(dt).VersQDateTime(), dt);
  EXPECT_EQ(TDateTime(-1.25).VersQDateTime(), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
}

TEST(TDateTime, SansDateDuCalendrier)
{
  for (double v : {DateFinOuverte.Valeur, -DateFinOuverte.Valeur, 1e300, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(v);
    EXPECT_FALSE(TDateTime(v).VersQDate().isValid());
    EXPECT_FALSE(TDateTime(v).VersQDateTime().isValid());
  }
}

} // namespace

} // namespace kol

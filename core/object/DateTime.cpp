#include "core/object/DateTime.h"
#include <cmath>

namespace kol {

TDateTime TDateTime::DepuisQDate(const QDate& d)
{
  return TDateTime(double(OrigineTDateTime().daysTo(d)));
}

TDateTime TDateTime::DepuisQDateTime(const QDateTime& dt)
{
  const double jours = double(OrigineTDateTime().daysTo(dt.date()));
  const double fraction = dt.time().msecsSinceStartOfDay() / 86400000.0;
  // Before the origin the time of day still counts forward from midnight: the sign applies to the day only.
  return TDateTime(jours >= 0 ? jours + fraction : jours - fraction);
}

QDate TDateTime::VersQDate() const
{
  // open ends (2^63 days) and NaN fit no day count: no calendar date, rather than an undefined conversion
  constexpr double cJoursMax = 4611686018427387904.0; // 2^62
  if (!(std::fabs(Valeur) < cJoursMax)) return QDate();
  return OrigineTDateTime().addDays(qint64(std::trunc(Valeur)));
}

QDateTime TDateTime::VersQDateTime() const
{
  QDate d = VersQDate();
  if (!d.isValid()) return QDateTime();
  const double frac = std::fabs(Valeur - std::trunc(Valeur));
  const int ms = int(std::llround(frac * 86400000.0));
  if (ms >= 86400000) return QDateTime(d.addDays(1), QTime(0, 0));
  return QDateTime(d, QTime::fromMSecsSinceStartOfDay(ms));
}

} // namespace kol

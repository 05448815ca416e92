#pragma once
// TDateTime: days since 30 December 1899 as a double, the fraction being the time of day.
#include <QDateTime>
#include <cstdint>

namespace kol {

struct TDateTime {
  double Valeur = 0;
  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double v) : Valeur(v) {}
  friend constexpr bool operator==(TDateTime a, TDateTime b) { return a.Valeur == b.Valeur; }
  friend constexpr auto operator<=>(TDateTime a, TDateTime b) { return a.Valeur <=> b.Valeur; }

  static TDateTime DepuisQDateTime(const QDateTime& dt); // local time, milliseconds kept
  static TDateTime DepuisQDate(const QDate& d);
  QDateTime VersQDateTime() const;
  QDate VersQDate() const;
};

// The date origin of TDateTime.
inline QDate OrigineTDateTime()
{
  return QDate(1899, 12, 30);
}

} // namespace kol

#include "core/values/Comparateurs.h"
#include <QCollator>
#include <QLocale>
#include <cmath>
#include <cstring>

namespace kol {

namespace {
// Collators are not shared between threads.
QCollator& Collateur(bool sensibleCasse)
{
  thread_local QCollator insensible = [] {
    QCollator c(QLocale::system());
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  thread_local QCollator sensible = [] {
    QCollator c(QLocale::system());
    c.setCaseSensitivity(Qt::CaseSensitive);
    return c;
  }();
  return sensibleCasse ? sensible : insensible;
}

bool Signe(int c, int32_t& r)
{
  r = c < 0 ? -1 : (c > 0 ? 1 : 0);
  return r != 0;
}
} // namespace

bool ComparerZonesMemoire(const void* a, const void* b, std::size_t longueur, int32_t& r) noexcept
{
  return Signe(longueur == 0 ? 0 : std::memcmp(a, b, longueur), r);
}

bool ComparerChaines(const QString& a, const QString& b, int32_t& r)
{
  return Signe(Collateur(false).compare(a, b), r);
}

bool ComparerTextes(const QString& a, const QString& b, int32_t& r)
{
  return ComparerChaines(a, b, r);
}

bool ComparerChainesSensiblesCasse(const QString& a, const QString& b, int32_t& r)
{
  return Signe(Collateur(true).compare(a, b), r);
}

QCollatorSortKey CleCollation(const QString& a, bool ASensibleCasse)
{
  return Collateur(ASensibleCasse).sortKey(a);
}

bool ReelsEgauxAvecTolerance(long double a, long double b) noexcept
{
  const long double tolerance = std::fmax(std::fmin(std::fabs(a), std::fabs(b)) * 1E-12L, 1E-12L);
  return std::fabs(a - b) <= tolerance;
}

bool ComparerReelsArrondis(double a, double b, int32_t& r) noexcept
{
  uint64_t ba, bb;
  std::memcpy(&ba, &a, 8);
  std::memcpy(&bb, &b, 8);
  if (ba == bb || ReelsEgauxAvecTolerance(a, b)) {
    r = 0;
    return false;
  }
  return detail::Comparer3(a, b, r);
}

bool ComparerMois(TDateTime a, TDateTime b, int32_t& r)
{
  const QDate da = a.VersQDate(), db = b.VersQDate();
  return ComparerEntiers(da.year() * 12 + da.month(), db.year() * 12 + db.month(), r);
}

} // namespace kol

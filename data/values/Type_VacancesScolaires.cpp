#include "data/values/Type_VacancesScolaires.h"

namespace kol {

QString LibelleZoneDeVacances(TypeZoneDeVacances zone)
{
  static const char16_t* const libelles[] = {
      u"",           u"A",          u"B",       u"C",         u"Corse",     u"Guadeloupe",       u"Martinique",
      u"Guyane",     u"Réunion",    u"Mayotte", u"Calédonie", u"Polynésie", u"StPierreMiquelon", u"WallisFutuna"};
  const auto i = std::size_t(zone);
  return i < std::size(libelles) ? QString::fromUtf16(libelles[i]) : QString();
}

} // namespace kol

#include "core/values/Version.h"
#include <algorithm>

namespace kol {

TypeVersion TypeVersion::Creer(TTableauOuvert<uint8_t> numeros, const QString& nomApplication)
{
  return TypeVersion{std::vector<uint8_t>(numeros.begin(), numeros.end()), nomApplication};
}

TypeVersion TypeVersion::CopierTronque(const TypeVersion& source, int32_t n)
{
  TypeVersion v{std::vector<uint8_t>(std::size_t(std::max(n, 0)), 0), source.NomApplication};
  std::copy_n(source.Numeros.begin(), std::min(v.Numeros.size(), source.Numeros.size()), v.Numeros.begin());
  return v;
}

QString TypeVersion::EnChaine(const QString& separateur, int32_t premier) const
{
  QString r;
  for (std::size_t i = std::size_t(std::max(premier, 0)); i < Numeros.size(); ++i) {
    if (!r.isEmpty()) r += separateur;
    r += QString::number(Numeros[i]);
  }
  return r;
}

int32_t TypeVersion::Comparer(const TypeVersion& a, const TypeVersion& b) noexcept
{
  const std::size_t na = a.Numeros.size(), nb = b.Numeros.size();
  for (std::size_t i = 0; i < na || i < nb; ++i) {
    if (i >= na) return -1;
    if (i >= nb) return 1;
    if (a.Numeros[i] != b.Numeros[i]) return a.Numeros[i] < b.Numeros[i] ? -1 : 1;
  }
  return 0;
}

} // namespace kol

#pragma once
// Version of the product, of a base, of a file or of a table layout, compared number by number.
#include "core/values/EnsembleCardinal.h"
#include <QString>
#include <cstdint>
#include <vector>

namespace kol {

struct TypeVersion {
  std::vector<uint8_t> Numeros; // most significant first
  QString NomApplication;

  static TypeVersion Creer(TTableauOuvert<uint8_t> numeros, const QString& nomApplication = {});
  // The first n numbers of the source, extended with zeros.
  static TypeVersion CopierTronque(const TypeVersion& source, int32_t n);
  // Numbers from 'premier' (0 = first) to the last, joined by the separator.
  QString EnChaine(const QString& separateur = QStringLiteral("."), int32_t premier = 0) const;

  // Numbers only; a strict prefix is lower (1.2 < 1.2.0).
  static int32_t Comparer(const TypeVersion& a, const TypeVersion& b) noexcept;
  static bool EstInferieure(const TypeVersion& a, const TypeVersion& b) noexcept { return Comparer(a, b) < 0; }

  friend bool operator==(const TypeVersion& a, const TypeVersion& b) noexcept { return Comparer(a, b) == 0; }
  friend bool operator!=(const TypeVersion& a, const TypeVersion& b) noexcept { return Comparer(a, b) != 0; }
  friend bool operator<(const TypeVersion& a, const TypeVersion& b) noexcept { return Comparer(a, b) < 0; }
  friend bool operator<=(const TypeVersion& a, const TypeVersion& b) noexcept { return Comparer(a, b) <= 0; }
  friend bool operator>(const TypeVersion& a, const TypeVersion& b) noexcept { return Comparer(a, b) > 0; }
  friend bool operator>=(const TypeVersion& a, const TypeVersion& b) noexcept { return Comparer(a, b) >= 0; }
};

} // namespace kol

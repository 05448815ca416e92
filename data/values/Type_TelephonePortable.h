#pragma once
// A mobile phone: its country dialling code and the number itself.
#include "core/serial/Description.h"
#include <QString>

namespace kol {

struct TypeTelephonePortable {
  QString Indicatif;
  QString Numero;
  friend bool operator==(const TypeTelephonePortable&, const TypeTelephonePortable&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeTelephonePortable, (Indicatif)(Numero))

} // namespace kol

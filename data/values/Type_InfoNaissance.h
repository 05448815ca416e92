#pragma once
// A person's birth: date, town, countries of birth and of nationality, and sex.
#include "core/object/DateTime.h"
#include "core/serial/Description.h"

namespace kol {

struct TypeInfoNaissance {
  TDateTime Date;                    // 0: none recorded
  uint32_t NumeroVilleNaissance = 0; // towns
  uint32_t NumeroPaysNat = 0;        // countries
  uint32_t NumeroPaysNaissance = 0;  // countries
  bool Sexe = false;                 // True: female
  friend bool operator==(const TypeInfoNaissance&, const TypeInfoNaissance&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInfoNaissance, (Date)(NumeroVilleNaissance)(NumeroPaysNat)(NumeroPaysNaissance)(Sexe))

} // namespace kol

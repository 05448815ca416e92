#pragma once
// A list of (article number, weeks, count) triples, as walks over courses and periods gather them.
#include "core/serial/Domaine.h"
#include <cstdint>
#include <vector>

namespace kol {

struct TypeNumeroEtDomaine {
  uint32_t Numero = 0;
  TypeDomaine Domaine;
  int32_t NbOccurrences = 0;
};

using TypeNumerosEtDomaines = std::vector<TypeNumeroEtDomaine>;

// In the order added.
class TypeListeNumerosEtDomaines {
public:
  void Vider() { FItems.clear(); }
  void Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences)
  {
    FItems.push_back({ANumero, ADomaine, ANbOccurrences});
  }
  TypeNumerosEtDomaines VersTableau() const { return FItems; }
  int32_t Count() const { return int32_t(FItems.size()); }
  const TypeNumeroEtDomaine& operator[](int32_t AIndice) const { return FItems.at(size_t(AIndice)); }

private:
  TypeNumerosEtDomaines FItems;
};

} // namespace kol

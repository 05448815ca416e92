// Fuzz target: the orientation library file read from any bytes ends with a document or a refusal, never with an
// expanded entity, a fetched file or more elements than its bound.
#include "data/tables/forecast/DocumentOrientations.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  kol::TypeDocumentOrientations d;
  const QByteArray octets(reinterpret_cast<const char*>(data), qsizetype(taille));
  if (!kol::LireOrientations(octets, d)) {
    if (!d.Niveaux.empty()) __builtin_trap();
    return 0;
  }
  int64_t nombre = 0;
  for (const auto& n : d.Niveaux) {
    ++nombre;
    for (const auto& o : n.Orientations) {
      ++nombre;
      kol::CycleDeCode(o.Cycle.value_or(QString()));
      for (const auto& s : o.Specialites) nombre += 1 + int64_t(s.Options.size());
    }
  }
  if (nombre > kol::documentorientations::cNombreMaximalElements) __builtin_trap();
  return 0;
}

#pragma once
// The durations summed per resource (a teacher, a class, a room ... by its article number) and per subject, as walks
// over courses gather them.
#include "core/serial/Duree.h"
#include <cstdint>
#include <map>
#include <vector>

namespace kol {

// Resources and subjects answer in ascending number.
class TListeMatiereDureeParRessource {
public:
  // Adds to what the resource already has for that subject.
  void AjouterUneMatiereAUneRessource(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, TypeDuree ADuree);
  void Vider() { FListeRessources.clear(); }
  std::vector<uint32_t> NumerosRessource() const;
  // Empty when the resource is absent.
  std::vector<uint32_t> NumerosMatieresDeRessource(uint32_t ANumeroRessource) const;
  // The zero duration when the resource or the subject is absent.
  TypeDuree DureePourLaRessourceEtLaMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere) const;
  TypeDuree DureePourLaRessource(uint32_t ANumeroRessource) const;
  // The subject of greatest duration, the first one on ties; 0 when no subject has more than the zero duration.
  uint32_t MatiereMaxDureeDeRessource(uint32_t ANumeroRessource) const;

private:
  using TDicMatiereDuree = std::map<uint32_t, TypeDuree>;
  std::map<uint32_t, TDicMatiereDuree> FListeRessources;
};

} // namespace kol

#include "data/ModulesData.h"
#include "data/parameters/ParametresCompteurIdentBaseDOrigine.h"
#include "data/values/ArrayOfNumero.h"
#include "data/values/FluxSerialisable.h"
#include "data/values/Times.h"
#include "data/values/Type_ArrayDemiJourOfTDateTime.h"
#include "data/values/Type_GestionFichiersExternes.h"

namespace kol {

const std::vector<TModule>& ModulesData()
{
  static const std::vector<TModule> modules = {
      {"Times", &InitialiserTimes, nullptr},
      {"FluxSerialisable", &InitialiserFluxSerialisable, nullptr},
      {"Type_GestionFichiersExternes", &InitialiserGestionFichiersExternes, nullptr},
      {"ArrayOfNumero", &InitialiserArrayOfNumero, nullptr},
      {"Type_ArrayDemiJourOfTDateTime", &InitialiserArrayDemiJourOfTDateTime, nullptr},
      {"ParametresCompteurIdentBaseDOrigine", &InitialiserCompteurIdentBaseDOrigine, nullptr},
  };
  return modules;
}

} // namespace kol

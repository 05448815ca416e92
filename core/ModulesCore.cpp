#include "core/object/Modules.h"
#include "core/object/Evenements.h"
#include "core/serial/InfosChamps.h"
#include "core/object/OptionsLibrairies.h"
#include "core/serial/Parametres.h"
#include "core/serial/OrdreReseau.h"
#include "core/serial/Resultat.h"
#include "core/serial/Domaine.h"
#include "core/serial/Duree.h"
#include "core/serial/ExceptionsReseau.h"
#include "core/text/Traduction.h"
#include "core/text/ChangementDeLangue.h"
#include "core/serial/Proprietes.h"

namespace kol {

// Units of the core library that declare something at start-up, in dependency order.
const std::vector<TModule>& ModulesCore()
{
  static const std::vector<TModule> modules = {
      {"OptionsLibrairies", &InitialiserOptionsLibrairies, nullptr},
      {"Evenements", &InitialiserEvenements, &FinaliserEvenements},
      {"InfosChamps", &InitialiserInfosChamps, &FinaliserInfosChamps},
      {"Parametres", &InitialiserParametres, nullptr},
      {"Resultat", &InitialiserResultat, nullptr},
      {"OrdreReseau", &InitialiserOrdreReseau, nullptr},
      {"Duree", &InitialiserDuree, nullptr},
      {"Domaine", &InitialiserDomaine, nullptr},
      {"ExceptionsReseau", &InitialiserExceptionsReseau, nullptr},
      {"Traduction", &InitialiserTraduction, &FinaliserTraduction},
      {"ChangementDeLangue", &InitialiserChangementDeLangue, nullptr},
      {"Proprietes", nullptr, &Proprietes::FinaliserProprietes},
  };
  return modules;
}

} // namespace kol

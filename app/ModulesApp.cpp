#include "app/ModulesApp.h"
#include "app/application/PublisherListeBases.h"
#include "app/application/ServiceNT.h"
#include "app/client/InitialisationClient.h"
#include "app/client/KolColon.h"
#include "core/object/ApplicationVarnholt.h"
#include "net/ModulesNet.h"

namespace kol {

const std::vector<TModule>& ModulesApp()
{
  static const std::vector<TModule> modules = {
      {"ApplicationVarnholt", nullptr, &LibererInstanceApplication},
      {"ListeNetBases", &InitialiserListeNetBasesApplication, nullptr},
      {"ServiceNT", &InitialiserServiceNT, &FinaliserServiceNT},
      {"KolColon", &CreerInfosColonnes, &LibererInfosColonnes},
      {"ImportExportGenerique", &InitialiserImportExportGenerique, nullptr},
      {"KolLiasisonExportAPB", &InitialiserLiaisonExportAPB, nullptr},
      {"VHSchemeHandler", &InitialiserVHSchemeHandler, &FinaliserVHSchemeHandler},
  };
  return modules;
}

std::vector<TModule> ModulesClient()
{
  std::vector<TModule> modules = ModulesCoreEtNet();
  for (const TModule& m : ModulesApp()) modules.push_back(m);
  return modules;
}

} // namespace kol

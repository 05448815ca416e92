#include "net/ModulesNet.h"

namespace kol {

void InitialiserCryptographieMS();
void FinaliserTraceSimple();
void FinaliserRegistre();
void InitialiserMiseAJourModules();
void FinaliserMiseAJourModules();
void InitialiserInfosTransfert();
void InitialiserVHIPAddress();
void InitialiserType_CommIp();
void InitialiserTableaux();
void InitialiserSerialisationParametres();
void InitialiserCommandeModification();
void InitialiserNetResultat();
void InitialiserCommandesComposites();
void InitialiserInterlocuteurReseau();
void InitialiserUtilisateurConnecte();
void InitialiserProxiesBaseCliente();
void InitialiserOrdreInvocationService();
void InitialiserProxyGeneriqueServiceInvocable();
void InitialiserServiceGestionProxies();
void InitialiserGestionDonneesAnnexesBaseXi();
void InitialiserNetXi();
void InitialiserSerialisateurArticle();
void InitialiserSerialisateurNumeroArticle();
void InitialiserArticleNetXiSerialise();
void FinaliserServiceVerifiables();
void InitialiserOrdresStreamBase();
void FinaliserOrdresStreamBase();
void InitialiserCommandesTransfertFlux();
void InitialiserInfosReriRuz();
void InitialiserListeMessagesParDestinataire();
void InitialiserServicesBaseUtilisateurs();

const std::vector<TModule>& ModulesNet()
{
  static const std::vector<TModule> modules = {
      {"CryptographieMS", &InitialiserCryptographieMS, nullptr},
      {"TraceSimple", nullptr, &FinaliserTraceSimple},
      {"ObjRegistre", nullptr, &FinaliserRegistre},
      {"MiseAJourModules", &InitialiserMiseAJourModules, &FinaliserMiseAJourModules},
      {"InfosTransfert", &InitialiserInfosTransfert, nullptr},
      {"VHIPAddress", &InitialiserVHIPAddress, nullptr},
      {"Type_CommIp", &InitialiserType_CommIp, nullptr},
      {"Tableaux", &InitialiserTableaux, nullptr},
      {"SerialisationParametres", &InitialiserSerialisationParametres, nullptr},
      {"CommandeModification", &InitialiserCommandeModification, nullptr},
      {"NetResultat", &InitialiserNetResultat, nullptr},
      {"NetXi", &InitialiserNetXi, nullptr},
      {"SerialisateurArticle", &InitialiserSerialisateurArticle, nullptr},
      {"SerialisateurNumeroArticle", &InitialiserSerialisateurNumeroArticle, nullptr},
      {"ArticleNetXiSerialise", &InitialiserArticleNetXiSerialise, nullptr},
      {"CommandesComposites", &InitialiserCommandesComposites, nullptr},
      {"InterlocuteurReseau", &InitialiserInterlocuteurReseau, nullptr},
      {"UtilisateurConnecte", &InitialiserUtilisateurConnecte, nullptr},
      {"OrdreInvocationService", &InitialiserOrdreInvocationService, nullptr},
      {"ProxyGeneriqueServiceInvocable", &InitialiserProxyGeneriqueServiceInvocable, nullptr},
      {"ServiceGestionProxies", &InitialiserServiceGestionProxies, nullptr},
      {"ProxiesBaseCliente", &InitialiserProxiesBaseCliente, nullptr},
      {"GestionDonneesAnnexesBaseXi", &InitialiserGestionDonneesAnnexesBaseXi, nullptr},
      {"ServiceVerifiables", nullptr, &FinaliserServiceVerifiables},
      {"OrdresStreamBase", &InitialiserOrdresStreamBase, &FinaliserOrdresStreamBase},
      {"CommandesTransfertFlux", &InitialiserCommandesTransfertFlux, nullptr},
      {"InfosReriRuz", &InitialiserInfosReriRuz, nullptr},
      {"ListeMessagesParDestinataire", &InitialiserListeMessagesParDestinataire, nullptr},
      {"ServicesBaseUtilisateurs", &InitialiserServicesBaseUtilisateurs, nullptr},
  };
  return modules;
}

std::vector<TModule> ModulesCoreEtNet()
{
  std::vector<TModule> modules = ModulesCore();
  modules.insert(modules.end(), ModulesNet().begin(), ModulesNet().end());
  return modules;
}

} // namespace kol

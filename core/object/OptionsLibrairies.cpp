#include "core/object/OptionsLibrairies.h"
#include "core/object/Assertions.h"

namespace kol {

namespace {
// Constant-initialised, so it holds the start values before any unit runs.
TypeOptionsLibrairies g_options;
} // namespace

TypeOptionsLibrairies& OptionsLibrairies()
{
  return g_options;
}

void InitialiserOptionsLibrairies()
{
  g_options = TypeOptionsLibrairies();
}

const std::vector<TDeclOption>& DeclOptionsLibrairies()
{
  static const std::vector<TDeclOption> d = {
      {"debug", u"active le mode de debug (accès aux menus + infos détaillées)"},
      {"trace.actif", u"activation des traces"},
      {"xi.debugxi", u"debug des xi"},
      {"xi.decalagenumeros", u"décalage numéros articles des xi (désactivez pour cacher les bugs)"},
      {"xi.verifximodifie", u"vérification de non validation"},
      {"xi.verifindexes", u"vérification des indexes"},
      {"xi.IgnoreCheckCurrent", u"ignore interdiction usage article \"courant\""},
      {"assertions.asm_int_3", u"Point d'arrêt automatique sur assertion fausse"},
      {"netbase.affichageTrace", u"Affichage du compte rendu de la lecture et écriture"},
      {"database.coutVerificateurs", u"Trace les durées des vérificateurs les plus coûteux"},
      {"resultatbase.tracer", u"Trace chaque levée d'un résultat de base"},
      {"resultatbase.tracerpileappel", u"Trace la pile d'appels après chaque levée d'un résultat de base"},
      {"resultatbase.profondeurpileappels", u"Profondeur pile d'appels (-1 pour tracer la pile complète)"},
      {"serveurhttp.TracesThreadEcoute", u"Active les traces du thread d'écoute du TServeurHttp"},
      {"reseau.TaillePaquetsFlux", u"Taille des \"paquets\" lors de l'envoi de flux (en Ko)"},
      {"reseau.TraceChargementBase", u"Trace des temps de transfert de flux"},
      {"GestionTransfertFlux.CalculEmpreinteFluxComplet", u"Calcule une empreinte du flux complet côté serveur"},
  };
  return d;
}

void InstallerGestionnaireAssertion()
{
  ViderAssertionsIgnorees();
  if (GestionnaireAssertion() != &RapporterAssertion)
    DefinirGestionnaireAssertionPrecedent(DefinirGestionnaireAssertion(&RapporterAssertion));
}

void RetirerGestionnaireAssertion()
{
  ViderAssertionsIgnorees();
  if (GestionnaireAssertion() == &RapporterAssertion) DefinirGestionnaireAssertion(GestionnaireAssertionPrecedent());
}

} // namespace kol

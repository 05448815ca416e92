#include "server/serveur/ResumeEcole.h"
#include "core/object/Format.h"
#include "core/xi/Xi.h"
#include "data/base/BaseXiBri.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/parameters/ParametresGrille.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_EtablissementBase.h"
#include <algorithm>

namespace kol::serveur {

KOL_RS(ResumeEcole_RS_Etablissement_SS, u"Établissement : %s (%s)");
KOL_RS(ResumeEcole_RS_SansEtablissement, u"Établissement : aucun");
KOL_RS(ResumeEcole_RS_Annee_SSSD, u"Année scolaire %s : du %s au %s, %d semaines");
KOL_RS(ResumeEcole_RS_Grille_DD, u"Grille : %d jours ouvrés, %d places par jour");
KOL_RS(ResumeEcole_RS_Tables_DD, u"Tables : %d articles dans %d tables");
KOL_RS(ResumeEcole_RS_Table_SD, u"  %s : %d");

namespace {

QString Date(TDateTime ADate)
{
  return ADate.VersQDate().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

QStringList ResumeEcole(const TBaseXiBri& ABase)
{
  QStringList lignes;
  const TypeEtablissement* etablissement = nullptr;
  if (ABase.XiEtablissementBase && ABase.XiEtablissement)
    if (const TypeEtablissementBase* b =
            ABase.XiEtablissementBase->EnregistrementType(ABase.XiEtablissementBase->NumeroEtablissementPrincipal()))
      etablissement = ABase.XiEtablissement->EnregistrementType(b->NumeroEtablissement);
  lignes << (etablissement ? Format(ResumeEcole_RS_Etablissement_SS, {etablissement->Nom, etablissement->NumeroRNE})
                           : ChargerChaineRessource(ResumeEcole_RS_SansEtablissement));
  if (const TParametresAnnee* annee = ABase.ParametresAnnee) {
    // The weeks the year's dates span, first and last ones included.
    const int32_t semaines = annee->DerniereDate().Valeur >= annee->PremiereDate().Valeur
                                 ? int32_t((annee->DerniereDate().VersQDate().toJulianDay() -
                                            annee->PremiereDate().VersQDate().toJulianDay()) /
                                           7) +
                                       1
                                 : 0;
    lignes << Format(ResumeEcole_RS_Annee_SSSD,
                     {annee->AnneeScolaire(), Date(annee->PremiereDate()), Date(annee->DerniereDate()), semaines});
  }
  if (const TParametresGrille* grille = ABase.ParametresGrille)
    lignes << Format(ResumeEcole_RS_Grille_DD,
                     {int32_t(grille->NombreJoursOuvres()), int32_t(grille->PlacesParJour())});
  std::vector<std::pair<QString, uint32_t>> tables;
  uint32_t total = 0;
  for (const TXi* t : ABase.Tables()) {
    total += t->NombreArticles();
    if (t->NombreArticles() > 0) tables.emplace_back(t->ClassName(), t->NombreArticles());
  }
  std::sort(tables.begin(), tables.end());
  lignes << Format(ResumeEcole_RS_Tables_DD, {int64_t(total), int32_t(ABase.Tables().size())});
  for (const auto& [nom, nombre] : tables) lignes << Format(ResumeEcole_RS_Table_SD, {nom, int64_t(nombre)});
  return lignes;
}

} // namespace kol::serveur

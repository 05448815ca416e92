#include "data/parameters/Type_TachesAuto.h"
#include "data/parameters/Type_ParametresLectureAutoZrt.h"
#include "net/platform/ObjRegistre.h"
#include "platform/paths/Chemins.h"
#include <QCoreApplication>

namespace kol {

KOL_RS(Type_TachesAuto_RS_DestinataireVide,
       u"Vous devez spécifier par qui les données exportées peuvent être déchiffrées.");
KOL_RS(Type_TachesAuto_RS_CodeEtablissementVide, u"Le numéro de l'établissement ne doit pas être vide.");
KOL_RS(Type_TachesAuto_RS_CodeRapprochementVide, u"Le code de rapprochement ne doit pas être vide.");
KOL_RS(Type_TachesAuto_RS_UrlExportVide,
       u"L'URL de destination ne doit pas être vide si l'export automatique est activé.");
KOL_RS(ParametresBri_TachesAuto_RS_ParametresBri_TachesAutoDefautDir, u"SAUVEGARDES");
KOL_RS(ParametresBri_TachesAuto_RS_ParametresBri_TachesAutoEtSauvegardeDefautDir, u"ARCHIVES");

TypeOptionsArchivage TMethodesOptionsArchivage::CardinalEnEnsemble(uint32_t valeur)
{
  TypeOptionsArchivage e;
  e.Octets[0] = uint8_t(valeur);
  return e;
}

TypeModificationsExportAutoKV TMethodesModificationsExportAutoKV::CardinalEnEnsemble(uint32_t valeur)
{
  TypeModificationsExportAutoKV e;
  e.Octets[0] = uint8_t(valeur);
  return e;
}

uint32_t TMethodesEnsembleMessagesDAlerteImportAutoZrt::EnsembleEnCardinal(const TypeEnsembleMessagesDAlerte& ensemble)
{
  return uint32_t(ensemble.Octets[0]) | uint32_t(ensemble.Octets[1]) << 8;
}

TypeEnsembleMessagesDAlerte TMethodesEnsembleMessagesDAlerteImportAutoZrt::CardinalEnEnsemble(uint32_t valeur)
{
  TypeEnsembleMessagesDAlerte e;
  e.Octets[0] = uint8_t(valeur);
  e.Octets[1] = uint8_t(valeur >> 8);
  return e;
}

TypeExportAutoKV TTachesAuto::ExportAutoParDefaut()
{
  TypeExportAutoKV e;
  e.Modifications = {TypeModificationExportAutoKV::MEAKV_ZRT, TypeModificationExportAutoKV::MEAKV_ABS,
                     TypeModificationExportAutoKV::MEAKV_GAEV};
  e.HeureExport = 480;
  e.HeureFixe = true;
  e.PeriodeExport = 1.0;
  return e;
}

TypeExportSocleKV TTachesAuto::ExportSocleParDefaut()
{
  TypeExportSocleKV e;
  static_cast<TypeExportAutoKV&>(e) = ExportAutoParDefaut();
  return e;
}

TypeParametresSauvegarde TTachesAuto::SauvegardeParDefaut()
{
  TypeParametresSauvegarde s;
  s.FrequenceSauvegarde = 24;
  return s;
}

TypeArchivageAutomatiqueZRT TTachesAuto::ArchivageZrtParDefaut()
{
  TypeArchivageAutomatiqueZRT a;
  a.OptionsArchivage = {TypeOptionArchivage::oaQuotidien};
  a.HeureArchivage = 780;
  a.NombreMax = 15;
  return a;
}

namespace {
QString RepertoireProgramme()
{
  return platform::VersCheminDonnees(QCoreApplication::applicationDirPath()) + u'\\';
}
} // namespace

QString TTachesAuto::RepertoireSauvegardesParDefaut()
{
  return RepertoireProgramme() + ChargerChaineRessource(ParametresBri_TachesAuto_RS_ParametresBri_TachesAutoDefautDir);
}

QString TTachesAuto::RepertoireArchivesParDefaut()
{
  return RepertoireProgramme() +
         ChargerChaineRessource(ParametresBri_TachesAuto_RS_ParametresBri_TachesAutoEtSauvegardeDefautDir);
}

QString TTachesAuto::CleSessionZrt(const TypeVersion& version, bool serveur)
{
  const int premier = version.Numeros.empty() ? 0 : version.Numeros.front();
  return QStringLiteral("Software\\Varnholt\\") +
         (serveur ? QStringLiteral("ZRT Serveur\\") : QStringLiteral("ZRT\\")) + QString::number(premier) +
         QStringLiteral(".0\\Session");
}

namespace {
QString RepertoireZrt(const TypeVersion& version, bool serveur, const QString& dossier)
{
  ObjRegistre::TRegistre registre;
  QString chemin;
  registre.LireUserClef(TTachesAuto::CleSessionZrt(version, serveur), QStringLiteral("Chemin executable"), chemin);
  if (registre.fWasError || chemin.isEmpty()) return {};
  return chemin + dossier;
}
} // namespace

QString TTachesAuto::RepertoireSauvegardesZrt(const TypeVersion& version, bool serveur)
{
  return RepertoireZrt(version, serveur, QStringLiteral("SAUVEGARDES"));
}

QString TTachesAuto::RepertoireArchivesZrt(const TypeVersion& version, bool serveur)
{
  return RepertoireZrt(version, serveur, QStringLiteral("ARCHIVES"));
}

QString TTachesAuto::VerifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& info,
                                                    const QString& numeroEtablissement)
{
  if (!info.RechercheParIdProduit) return {};
  if (info.Destinataire == TypeDestExportCasIdProduit::DEIP_Aucun)
    return ChargerChaineRessource(Type_TachesAuto_RS_DestinataireVide);
  if (numeroEtablissement.isEmpty()) return ChargerChaineRessource(Type_TachesAuto_RS_CodeEtablissementVide);
  if (info.CodeRapprochement.isEmpty()) return ChargerChaineRessource(Type_TachesAuto_RS_CodeRapprochementVide);
  if (info.ExportAutoActif && info.UrlExport.isEmpty()) return ChargerChaineRessource(Type_TachesAuto_RS_UrlExportVide);
  return {};
}

} // namespace kol

#pragma once
// The settings of the tasks the system runs by itself (automatic exports, backups and archives of the base and of
// the timetabling product's data, the export of identifiers), their defaults and default folders.
#include "core/object/DateTime.h"
#include "core/object/Ressources.h"
#include "core/serial/Description.h"
#include "core/values/Version.h"
#include <QString>
#include <cstdint>

namespace kol {

KOL_RS_DECLARER(Type_TachesAuto_RS_DestinataireVide);
KOL_RS_DECLARER(Type_TachesAuto_RS_CodeEtablissementVide);
KOL_RS_DECLARER(Type_TachesAuto_RS_CodeRapprochementVide);
KOL_RS_DECLARER(Type_TachesAuto_RS_UrlExportVide);
KOL_RS_DECLARER(ParametresBri_TachesAuto_RS_ParametresBri_TachesAutoDefautDir);
KOL_RS_DECLARER(ParametresBri_TachesAuto_RS_ParametresBri_TachesAutoEtSauvegardeDefautDir);

struct TypeParametresSauvegarde {
  bool SauvegardeActive = false;
  int32_t FrequenceSauvegarde = 0;
  QString RepertoireSauvegarde;
  int32_t CompteurDerniereSauvegarde = 0;
  TDateTime DateDerniereSauvegarde;
  friend bool operator==(const TypeParametresSauvegarde&, const TypeParametresSauvegarde&) = default;
};

KOL_ENUMERATION(TypeOptionArchivage, uint8_t, (oaAChaqueOuverture)(oaQuotidien)(oaAPremiereOuverture))
using TypeOptionsArchivage = TEnsemble<TypeOptionArchivage>;

struct TypeArchivageAutomatiqueZRT {
  bool Activation = false;
  TypeOptionsArchivage OptionsArchivage;
  uint32_t HeureArchivage = 0; // minutes of the day
  QString Repertoire;
  uint32_t NombreMax = 0;
  friend bool operator==(const TypeArchivageAutomatiqueZRT&, const TypeArchivageAutomatiqueZRT&) = default;
};

struct TypeParametresArchivageKolvane {
  bool ArchivageActif = false;
  TDateTime HeureArchivage;
  uint32_t NombreArchives = 0;
  QString RepertoireArchivage;
  TDateTime DateProchainArchivage;
  bool AvecPhoto = false;
  bool AvecLettreType = false;
  bool AvecDocJoint = false;
  friend bool operator==(const TypeParametresArchivageKolvane&, const TypeParametresArchivageKolvane&) = default;
};

KOL_ENUMERATION(TypeModificationExportAutoKV, uint8_t, (MEAKV_ZRT)(MEAKV_ABS)(MEAKV_GAEV))
using TypeModificationsExportAutoKV = TEnsemble<TypeModificationExportAutoKV>;

struct TypeExportAutoKV {
  bool Actif = false;
  TypeModificationsExportAutoKV Modifications;
  bool ExportOnSave = false;
  bool ExportPourTousEtabs = false;
  uint32_t HeureExport = 0; // minutes of the day
  bool HeureFixe = false;
  double PeriodeExport = 0;
  friend bool operator==(const TypeExportAutoKV&, const TypeExportAutoKV&) = default;
};

KOL_ENUMERATION(TypeSocleEntPartenaire, uint8_t,
                (TSEP_Aucun)(TSEP_VARNHOLT)(TSEP_KOLVANE)(TSEP_IntegrateurTest)(TSEP_RENNES)(TSEP_KOSMOS)(
                    TSEP_SCOLASTANCE)(TSEP_CHARLEMAGNE)(TSEP_LIBERSCOL))

// The automatic export's members, then the partner.
struct TypeExportSocleKV : TypeExportAutoKV {
  TypeSocleEntPartenaire Partenaire = TypeSocleEntPartenaire::TSEP_Aucun;
  friend bool operator==(const TypeExportSocleKV&, const TypeExportSocleKV&) = default;
};

KOL_ENUMERATION(TypeDestExportCasIdProduit, uint8_t, (DEIP_Aucun)(DEIP_Kosmos))

// The matching code is shared with the recipient only: never traced, so this record has no description.
struct TypeInfoExportCasIdProduit {
  bool RechercheParIdProduit = false;
  TypeDestExportCasIdProduit Destinataire = TypeDestExportCasIdProduit::DEIP_Aucun;
  QString CodeRapprochement;
  QString UrlExport;
  bool ExportAutoActif = false;
  friend bool operator==(const TypeInfoExportCasIdProduit&, const TypeInfoExportCasIdProduit&) = default;
};

// Sets as Cardinals: the set's bytes in the low bytes and back (unmasked).
class TMethodesOptionsArchivage {
public:
  static uint32_t EnsembleEnCardinal(const TypeOptionsArchivage& ensemble) { return ensemble.Octets[0]; }
  static TypeOptionsArchivage CardinalEnEnsemble(uint32_t valeur);
};
class TMethodesModificationsExportAutoKV {
public:
  static uint32_t EnsembleEnCardinal(const TypeModificationsExportAutoKV& ensemble) { return ensemble.Octets[0]; }
  static TypeModificationsExportAutoKV CardinalEnEnsemble(uint32_t valeur);
};

class TTachesAuto {
public:
  // Not active, the three modifications, not on save, not for every establishment, at 08:00, fixed hour, every day.
  static TypeExportAutoKV ExportAutoParDefaut();
  // The same, no partner.
  static TypeExportSocleKV ExportSocleParDefaut();
  // Not active, every 24 hours, no folder, counter 0, never.
  static TypeParametresSauvegarde SauvegardeParDefaut();
  // Not active, daily, at 13:00, no folder, 15 archives.
  static TypeArchivageAutomatiqueZRT ArchivageZrtParDefaut();
  // The program's folder followed by "SAUVEGARDES" or "ARCHIVES", in the data's "\" form.
  static QString RepertoireSauvegardesParDefaut();
  static QString RepertoireArchivesParDefaut();
  // The timetabling product's session folder, read from the current user's registry, followed by "SAUVEGARDES" or
  // "ARCHIVES"; empty when it cannot be read.
  static QString RepertoireSauvegardesZrt(const TypeVersion& version, bool serveur);
  static QString RepertoireArchivesZrt(const TypeVersion& version, bool serveur);
  // The registry key those read: "Software\Varnholt\ZRT[ Serveur]\<first number>.0\Session".
  static QString CleSessionZrt(const TypeVersion& version, bool serveur);
  // The message of the first rule the setting breaks; empty when valid.
  static QString VerifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& info,
                                                const QString& numeroEtablissement);
};

} // namespace kol

#pragma once
// The settings of the scheduled automatic tasks. Kinds 0, 1, 3, 4 and 7 exist once for the client workstation and
// once for the server: their modifications carry "CS" (True: the server's) first. The archive and backup of the base
// (kinds 5 and 6) are sent even while the base would send nothing else, and keep a second copy.
#include "core/object/Objet.h"
#include "core/xi/Publication.h"
#include "data/parameters/Type_ParametresLectureAutoZrt.h"
#include "data/parameters/Type_TachesAuto.h"
#include <array>

namespace kol {

// The folders configured for the automatic tasks ("ARCHIVAGE", "SAUVEGARDE"), when the program registers them in the
// extension registry.
struct IRepertoiresTachesAuto : virtual IInterface {
  KOL_IID("{6F0B7C3E-52A1-4D8B-9E37-1C4A2F8D05B9}");
  // Empty when none is configured.
  virtual QString RepertoireDeNom(const QString& nom) = 0;

protected:
  ~IRepertoiresTachesAuto() = default;
};

class TParametresTachesAuto : public TParametresBase {
  KOL_CLASSE(TParametresTachesAuto, TParametresBase)
  TParametresTachesAuto();

  // The defaults; the archive and the backup of the base are set through their setters, and so sent.
  void InitialiserValeursParDefaut() override;
  // Kinds 0, 1 and 3 to 9; 2 is left aside. A missing "CS" (or "CD" for kind 3), a value of another kind, a set
  // member or an ordinal outside its type, a folder that climbs out of itself or an export address other than http or
  // https raise EModificationParametresIncorrecte before anything is stored.
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  const TypeExportAutoKV& ExportAutoKV(bool serveur) const { return FExportAutoKV[serveur]; }
  const TypeParametresSauvegarde& SauvegardeZrt(bool serveur) const { return FSauvegardeZrt[serveur]; }
  const TypeArchivageAutomatiqueZRT& ArchivageZrt(bool serveur) const { return FArchivageZrt[serveur]; }
  const TypeParametresArchivageKolvane& ArchivageKolvane() const { return FArchivageKolvane; }
  const TypeParametresArchivageKolvane& CopieArchivageKolvane() const { return FCopieArchivageKolvane; }
  const TypeParametresSauvegarde& SauvegardeKolvane() const { return FSauvegardeKolvane; }
  const TypeParametresSauvegarde& CopieSauvegardeKolvane() const { return FCopieSauvegardeKolvane; }
  const TypeExportSocleKV& ExportSocleKV(bool serveur) const { return FExportSocleKV[serveur]; }
  const TypeParametresLectureAutoZrt& LectureAutoZrt() const { return FLectureAutoZrt; }
  const TypeInfoExportCasIdProduit& InfoExportCasIdProduit() const { return FInfoExportCasIdProduit; }

  void ModifierExportAutoKV(bool serveur, const TypeExportAutoKV& valeur);            // 0
  void ModifierSauvegardeZrt(bool serveur, const TypeParametresSauvegarde& valeur);   // 1
  void ModifierCompteurSauvegardeZrt(bool serveur, int32_t compteur);                 // 3
  void ModifierArchivageZrt(bool serveur, const TypeArchivageAutomatiqueZRT& valeur); // 4
  void ModifierArchivageKolvane(const TypeParametresArchivageKolvane& valeur);        // 5
  void ModifierSauvegardeKolvane(const TypeParametresSauvegarde& valeur);             // 6
  void ModifierExportSocleKV(bool serveur, const TypeExportSocleKV& valeur);          // 7
  void ModifierLectureAutoZrt(const TypeParametresLectureAutoZrt& valeur);            // 8
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& valeur);      // 9

  // Active at 08:00, 15 archives in the base's archive folder, next one today at 08:00 (tomorrow when
  // ALendemain and that moment has passed), through the kind-5 setter.
  void InitialiserArchivageKolvane(bool ALendemain);
  // Active every 24 hours in the base's backup folder, through the kind-6 setter.
  void InitialiserSauvegardeKolvane();
  // Never, every 2 hours, from the base's folder, no date, no alert, from the timetabling product.
  void InitialiserLectureAutoZrt(TypeParametresLectureAutoZrt& valeur);

  // The folder the registered service gives for the name, else the folder of the base's file (with its last "\").
  QString RepertoireParDefaut(const QString& nom);
  // The folder joined with "Sauvegardes_" (or "Archives_") and the base file's name without folder nor extension.
  QString RepertoireSauvegardesDeLaBase(const QString& repertoire);
  QString RepertoireArchivesDeLaBase(const QString& repertoire);

private:
  QString NomFichierBase();
  void Notifier(void* adresse, const QString& nom);
  void EnvoyerToujours(int32_t numero, const TTableauParametres& valeurs);

  std::array<TypeExportAutoKV, 2> FExportAutoKV;
  std::array<TypeParametresSauvegarde, 2> FSauvegardeZrt;
  std::array<TypeArchivageAutomatiqueZRT, 2> FArchivageZrt;
  TypeParametresArchivageKolvane FArchivageKolvane, FCopieArchivageKolvane;
  TypeParametresSauvegarde FSauvegardeKolvane, FCopieSauvegardeKolvane;
  std::array<TypeExportSocleKV, 2> FExportSocleKV;
  TypeParametresLectureAutoZrt FLectureAutoZrt;
  TypeInfoExportCasIdProduit FInfoExportCasIdProduit;
  // What is applied from another base is not sent back, not even the archive and the backup.
  bool FApplicationEnCours = false;
  // The "CS" value whose address the notices carry.
  bool FServeurNotifie = false;
};

} // namespace kol

#pragma once
// Language change: the language file "Config.lng" beside the program names a resource module per locale; loading
// one asks every registered notifiable to prepare, attaches the module to the program modules, then applies.
#include "core/object/Objet.h"
#include "core/object/Ressources.h"
#include "core/text/Traduction.h"
#include <QString>
#include <cstdint>

namespace kol {

class TCustomTraceur;

KOL_RS_DECLARER(ChangementDeLangue_RS_FichierConfigIncorrect);

// The download of a module from the update folder (installed by the net library); true when the local file is
// up to date afterwards. May raise.
using TMiseAJourModuleRessources = bool (*)(const QString& fichier, const QString& cheminMiseAJour,
                                            TCustomTraceur* traceur);
void DefinirMiseAJourModulesRessources(TMiseAJourModuleRessources miseAJour);

class TModuleDeRessources : public TObject {
  KOL_CLASSE(TModuleDeRessources, TObject)
  TModuleDeRessources(const QString& nomFichier, TCustomTraceur* traceur);
  ~TModuleDeRessources() override;
  TModuleDeRessources(const TModuleDeRessources&) = delete;
  TModuleDeRessources& operator=(const TModuleDeRessources&) = delete;
  bool MettreAJour(const QString& cheminMiseAJour);
  // Maps the file as a data module; false when it cannot be.
  bool Charger();
  HModuleRessources Handle() const { return FHandle; }
  const QString& NomFichier() const { return FNomFichier; }

private:
  QString FNomFichier;
  TCustomTraceur* FTraceur;
  HModuleRessources FHandle = 0;
};

struct TChangementDeLangue {
  static bool EnregistrerNotifiable(INotifiableChangementDeLangue* notifiable);
  static bool DesenregistrerNotifiable(INotifiableChangementDeLangue* notifiable);
  static bool MenuChangementDeLangueAutorise();
  // Empty without a language file; raises "Fichier Config.lng incorrect" when no line fits.
  static QString NomModulePourLaLocale(uint32_t locale, bool AAvecVerifPresenceDll);
  static bool ChargerModuleDeRessources(const QString& fichier, TCustomTraceur* traceur);
  static bool ChargerModuleDeRessources(uint32_t locale, TCustomTraceur* traceur);

  // The language file's "CheminMiseAJour" value, empty when absent.
  static QString CheminMiseAJour();
  // The program's folder (where "Config.lng" and the modules lie).
  static QString DossierProgramme();
  // For tests: another program folder, and the language file read again on next use.
  static void DefinirDossierProgramme(const QString& dossier);
  static void OublierFichierLangue();
};

// ISO 639 language and ISO 3166 country of a locale number; false when unknown.
bool NomsDeLaLocale(uint32_t locale, QString& langue, QString& pays);

// Start-up: the resource module of the default language, when the language file names one.
void InitialiserChangementDeLangue();

} // namespace kol

#pragma once
// Translation tables: every message is looked up by name or by identifier and module in the dictionary built from
// the current resource module's "CHAINES" and the programs' resource-string lists; a language change prepares a
// new table, then applies it.
#include "core/object/Objet.h"
#include "core/object/Ressources.h"
#include "core/object/Singleton.h"
#include <QByteArray>
#include <QHashFunctions>
#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace kol {

KOL_RS_DECLARER(Traduction_RS_ChaineRessourceDupliquee);
KOL_RS_DECLARER(Traduction_RS_InstallationIncorrecte);
KOL_RS_DECLARER(Traduction_RS_EntierIncorrect_S);
// The locale number of the messages' language ("1036" for French).
KOL_RS_DECLARER(ChangementDeLangue_RS_LocaleModuleDeRessources);

using HModuleRessources = uint32_t;

// Name of the data resource that holds a program module's resource-string list.
extern const QString NomRessourceListeChaines;

struct INotifiableChangementDeLangue : virtual IInterface {
  KOL_IID("{7E0B1C5A-3D2F-4B7E-9A61-2C8F4D5E6A71}");
  // False refuses the change.
  virtual bool PreparerChangementDeLangue(HModuleRessources module) = 0;
  virtual void AppliquerChangementDeLangue(HModuleRessources module) = 0;

protected:
  ~INotifiableChangementDeLangue() = default;
};

struct IPersonnalisationTraductions : virtual IInterface {
  KOL_IID("{0B6E4F3A-8C21-4D59-B7A2-5E9D1C3F7A84}");
  virtual void PersonnaliserTraduction(QString& texte) = 0;

protected:
  ~IPersonnalisationTraductions() = default;
};

struct IDictionnaireTraductions : virtual INotifiableChangementDeLangue {
  KOL_IID("{C4A7E2D1-6B39-4F80-9E15-3A2D8B7C6F50}");
  // Empty when absent.
  virtual QString TraductionParCle(const QString& cle) = 0;
  virtual QString TraductionParIdRessource(uint32_t id, HModuleRessources module) = 0;
  virtual void PersonnaliserTraductions(IPersonnalisationTraductions* personnalisation) = 0;
  virtual bool ModuleDeRessourcesValide() = 0;
  // Whether (id, module) has an entry.
  virtual bool ChercherTraductionParIdRessource(uint32_t id, HModuleRessources module, QString& texte) = 0;

protected:
  ~IDictionnaireTraductions() = default;
};

class TTraduction {
public:
  const QString& Cle() const { return FCle; }
  uint32_t IdRessource() const { return FIdRessource; }
  HModuleRessources Module() const { return FModule; }
  const QString& Valeur() const { return FValeur; }

private:
  // The table keeps its index by identifier in step with these.
  friend class TTableTraductions;
  QString FCle;
  uint32_t FIdRessource = 0;
  HModuleRessources FModule = 0;
  QString FValeur;
};

class TTableTraductions {
public:
  // False, changing nothing, when the lower-cased name is present.
  bool CreerTraduction(const QString& ACle, uint32_t AIdRessource, const QString& AValeur, HModuleRessources AModule);
  void ModifierTraduction(TTraduction* traduction, uint32_t idRessource, HModuleRessources module);
  int NombreArticles() const { return int(FDictParCle.size()); }
  TTraduction* ChercherTraduction(const QString& cle) const;
  TTraduction* ChercherTraduction(uint32_t idRessource, HModuleRessources module) const;
  void PersonnaliserTraductions(IPersonnalisationTraductions* personnalisation);

private:
  static uint64_t Cle(uint32_t id, HModuleRessources module) { return uint64_t(id) << 32 | module; }
  std::unordered_map<QString, std::unique_ptr<TTraduction>> FDictParCle;
  std::unordered_map<uint64_t, TTraduction*> FDictParIdRessource;
};

// The "CHAINES" resource of a module into the table (nothing when the module has none).
void ChargerChaines(TTableTraductions& table, HModuleRessources module);
// The same from the resource's bytes.
void ChargerChainesOctets(TTableTraductions& table, const QByteArray& utf8);
// Raises "Chaîne de ressource dupliquée NAME" for a name that already has an identifier, EConvertError for a
// malformed identifier.
void LireListeChainesRessource(TTableTraductions& table, const QString& liste, HModuleRessources module);
// The list file (when set), then the list resource of every program module that carries one.
void AnalyserListesChainesRessource(TTableTraductions& table, const QString& fichierListe);
// The resource-string list of the messages linked into the program.
QString GenererListeChainesRessource();
void DefinirFichierListeChainesRessource(const QString& fichier);

class TDictionnaireTraductions : public TObjetInterfacable, public virtual IDictionnaireTraductions {
  KOL_CLASSE(TDictionnaireTraductions, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, INotifiableChangementDeLangue, IDictionnaireTraductions)
  explicit TDictionnaireTraductions(const QString& fichierListe);
  ~TDictionnaireTraductions() override;
  bool PreparerChangementDeLangue(HModuleRessources module) override;
  void AppliquerChangementDeLangue(HModuleRessources module) override;
  QString TraductionParCle(const QString& cle) override;
  QString TraductionParIdRessource(uint32_t id, HModuleRessources module) override;
  bool ChercherTraductionParIdRessource(uint32_t id, HModuleRessources module, QString& texte) override;
  void PersonnaliserTraductions(IPersonnalisationTraductions* personnalisation) override;
  bool ModuleDeRessourcesValide() override;
  HModuleRessources ModuleCourant() const { return FModuleCourant; }

private:
  std::mutex FSectionCritique;
  std::unique_ptr<TTableTraductions> FTableCourante;
  std::unique_ptr<TTableTraductions> FTableEnAttente;
  HModuleRessources FModuleCourant = 0;
  HModuleRessources FModuleEnAttente = 0;
  QString FFichierListe;
};

struct TSingletonDictionnaireTraductions : TClasseFinalisable {
  // Made on first use on the main thread; nil on other threads before that, and while it is being made.
  static IPtr<IDictionnaireTraductions> GetDictionnaire();
  static void Finaliser();
  // For tests: forget the dictionary (and the finalised mark) so that the next use builds it again.
  static void Reinitialiser();
};

// Raises "Installation incorrecte : impossible de charger le module de ressources." when the dictionary is missing
// or its module is not a valid resource module.
void VerifierInstallationLangue();

void InitialiserTraduction();
void FinaliserTraduction();

} // namespace kol
